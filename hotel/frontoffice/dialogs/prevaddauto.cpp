#include "hotel/frontoffice/dialogs/prevaddauto.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"

namespace variz {

namespace {

std::vector<TPrevAddAuto::TExtra> LeggiExtra(Connection& conn, int voce)
{
    Cursor c(conn, voce > 0 ? QStringLiteral("SELECT CODICE, DESCRIZIONE, PREZZO FROM LSE WHERE VOCEADD = :V ORDER BY CODICE")
                            : QStringLiteral("SELECT CODICE, DESCRIZIONE, PREZZO FROM LSE ORDER BY CODICE"));
    if (voce > 0)
        c.setParam(QStringLiteral("V"), voce);
    std::vector<TPrevAddAuto::TExtra> extra;
    for (c.open(); !c.eof(); c.next())
        extra.push_back({c.field(0).toInt(), c.field(1).isNull() ? QString() : c.field(1).toString(),
                         c.field(2).isNull() ? Currency() : c.field(2).toCurrency()});
    return extra;
}

} // namespace

TPrevAddAuto::TPrevAddAuto(Connection& conn)
    : m_conn(conn)
{
    m_voci.push_back({0, QStringLiteral("Tutti")});
    Cursor c(conn, QStringLiteral("SELECT CODICE, VOCE FROM VOC WHERE LISTINO = 'S' AND CODICE > 1 ORDER BY CODICE"));
    for (c.open(); !c.eof(); c.next())
        m_voci.push_back({c.field(0).toInt(), c.field(1).isNull() ? QString() : c.field(1).toString()});
    m_tuttiExtra = LeggiExtra(conn, 0);
    m_extra = m_tuttiExtra;
}

QString TPrevAddAuto::DescrizioneExtra(int codice) const
{
    for (const TExtra& e : m_tuttiExtra)
        if (e.Codice == codice)
            return e.Descrizione;
    return {};
}

void TPrevAddAuto::FormShow()
{
    m_righe.clear();
    for (const TModelloAddebitiAuto& a : ArrAddebitiAuto)
        m_righe.push_back({a.Inizio, a.Fine, DescrizioneExtra(a.Codice), a.Quantita, a.Prezzo, a.Codice});
    m_corrente = m_righe.empty() ? -1 : 0;
    FineOperazione();
}

void TPrevAddAuto::SetRigaCorrente(int riga)
{
    if (!InModifica() && riga >= 0 && riga < int(m_righe.size()))
        m_corrente = riga;
}

void TPrevAddAuto::Aggiungi()
{
    if (InModifica())
        return;
    m_stato = TTipoOperazione::toInserimento;
    m_righe.push_back({});
    m_corrente = int(m_righe.size()) - 1;
    SelezionaVoce(0);
    Campi = {};
    Campi.Dal = Arrivo;
    Campi.Al = Partenza;
    Campi.Quantita = 1;
    Notifica();
}

void TPrevAddAuto::Modifica()
{
    if (!ModificaAbilitata() || m_corrente < 0)
        return;
    m_stato = TTipoOperazione::toModifica;
    SelezionaVoce(0);
    const TRigaAddebito& r = m_righe.at(size_t(m_corrente));
    Campi = {r.Dal, r.Al, r.Codice, r.Quantita, r.Prezzo};
    Notifica();
}

bool TPrevAddAuto::Conferma()
{
    if (!InModifica())
        return false;
    const bool valido = Campi.Dal != 0 && Campi.Al != 0 && Campi.Extra != 0 && Campi.Quantita && Campi.Prezzo
                        && DateOf(Campi.Dal) >= DateOf(Arrivo) && DateOf(Campi.Al) <= DateOf(Partenza)
                        // A charge ending before it starts would count negative days in the quote.
                        && DateOf(Campi.Dal) <= DateOf(Campi.Al);
    if (!valido) {
        if (Beep)
            Beep();
        return false;
    }
    TRigaAddebito& r = m_righe.at(size_t(m_corrente));
    r = {DateOf(Campi.Dal), DateOf(Campi.Al), DescrizioneExtra(Campi.Extra), *Campi.Quantita, *Campi.Prezzo, Campi.Extra};
    FineOperazione();
    return true;
}

void TPrevAddAuto::Annulla()
{
    if (m_stato == TTipoOperazione::toInserimento && m_corrente >= 0) {
        m_righe.erase(m_righe.begin() + m_corrente);
        m_corrente = m_righe.empty() ? -1 : int(m_righe.size()) - 1;
    }
    FineOperazione();
}

void TPrevAddAuto::AddUnico()
{
    Campi.Al = Campi.Dal;
    Notifica();
}

void TPrevAddAuto::Elimina()
{
    if (InModifica())
        return;
    if (m_righe.empty() || m_corrente < 0) {
        if (Beep)
            Beep();
        return;
    }
    if (!variz::Conferma(QStringLiteral("Si è sicuri di voler eliminare questa voce?")))
        return;
    m_righe.erase(m_righe.begin() + m_corrente);
    m_corrente = std::min(m_corrente, int(m_righe.size()) - 1);
    Notifica();
}

void TPrevAddAuto::SelezionaVoce(int indice)
{
    if (indice < 0 || indice >= int(m_voci.size()))
        indice = 0;
    m_voce = indice;
    m_extra = indice == 0 ? m_tuttiExtra : LeggiExtra(m_conn, m_voci[size_t(indice)].Codice);
    Notifica();
}

void TPrevAddAuto::SceltoExtra(int codice)
{
    Campi.Extra = codice;
    for (const TExtra& e : m_extra)
        if (e.Codice == codice)
            Campi.Prezzo = e.Prezzo;
    Notifica();
}

bool TPrevAddAuto::PuoChiudere()
{
    if (!InModifica())
        return true;
    Messaggio(QStringLiteral("Attenzione: è in corso l'inserimento o la modifica di dati; terminare l'operazione per "
                             "chiudere la finestra."));
    return false;
}

TArrAddebitiAuto TPrevAddAuto::Chiudi()
{
    ArrAddebitiAuto.clear();
    for (const TRigaAddebito& r : m_righe)
        ArrAddebitiAuto.push_back({r.Dal, r.Al, r.Codice, r.Quantita, r.Prezzo});
    return ArrAddebitiAuto;
}

void TPrevAddAuto::FineOperazione()
{
    m_stato = TTipoOperazione::toSconosciuta;
    SelezionaVoce(0);
    Campi = {};
    Notifica();
}

void TPrevAddAuto::Notifica()
{
    if (Cambiato)
        Cambiato();
}

} // namespace variz
