#include "hotel/frontoffice/dialogs/nuovogruppomodel.h"
#include "common/core/formatsettings.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include <QRegularExpression>

namespace variz {

namespace {

int numero(const QString& testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

std::vector<IDisponibilitaTipiCamera::Riga> TDisponibilitaTipiCameraHotel::CamereLibere(TDateTime arrivo, TDateTime partenza)
{
    std::vector<Riga> righe;
    for (const TRigaDisponibilita& r : TDisponibilita(m_dm).Riepilogo(arrivo, partenza))
        if (r.codice != 0)
            righe.push_back({r.codice, r.descrizione, r.libere, r.disponibili()});
    return righe;
}

TNuovoGruppoModel::TNuovoGruppoModel(Connection& conn, TImpostazioniNuovaPrenotaz impostazioni)
    : TNuovaPrenotazModel(conn, std::move(impostazioni))
{
    Dati().Tipo = TTipoPrenotaz::tpRichiesta;
    Dati().Gruppo = true;
}

void TNuovoGruppoModel::CaricaQuantita(IDisponibilitaTipiCamera& disponibilita)
{
    m_righe.clear();
    for (const IDisponibilitaTipiCamera::Riga& r : disponibilita.CamereLibere(Dati().Arrivo, Dati().Partenza)) {
        TRigaQuantitaGruppo q;
        q.Tipo = r.Tipo;
        q.Descrizione = r.Descrizione;
        q.Libere = r.Libere;
        if (r.Opzionate && *r.Opzionate != r.Libere)
            q.Opzionate = QString::number(*r.Opzionate);
        m_righe.push_back(q);
    }
}

void TNuovoGruppoModel::DaPreventivo(const TDatiPrenotazione& p, TDateTime oggi)
{
    if (!m_righe.empty()) {
        auto it = std::find_if(m_righe.begin(), m_righe.end(), [&p](const TRigaQuantitaGruppo& r) { return r.Tipo == p.TipoCamera; });
        (it == m_righe.end() || p.TipoCamera == 0 ? m_righe.front() : *it).Richieste = QStringLiteral("1");
    }
    // Occupant row i takes the quote's i-th count when both are of the same type.
    for (size_t i = 0; i < Dati().Pax.size() && i < p.ArrPax.size(); ++i)
        if (Dati().Pax[i].Tipo.Id == p.ArrPax[i].Codice)
            SetNumPax(int(i), p.ArrPax[i].Quantita);
    Dati().Prenotazione.Note = QStringLiteral("Generata da prev. del ") + ToQDate(oggi).toString(QStringLiteral("dd/MM/yyyy"));
    if (p.Listino != 0)
        SetListino(p.Listino);
    if (p.IDPacchetto > 0)
        SetPacchetto(p.IDPacchetto);
    else
        SetProdotto(p.IDProdotto);
    Dati().Preventivo = p;
}

void TNuovoGruppoModel::ApplicaNominativo(const QString& nome, const QString& cognome, const QString& email)
{
    TOspiteNuovaPrenotazione& o = Dati().Ospite;
    o.Cognome = cognome;
    if (StatoOspite() == TStatoOspite::Nuovo) {
        o.Nome = nome;
        o.Email = email;
    }
}

TEsitoGruppo TNuovoGruppoModel::ConfermaGruppo(bool apri)
{
    TEsitoGruppo esito;
    int totale = 0;
    for (size_t i = 0; i < m_righe.size(); ++i) {
        const int richieste = numero(m_righe[i].Richieste);
        if (m_righe[i].Libere < richieste) {
            esito.Beep = true;
            esito.RigaFuoco = int(i);
            esito.FuocoGriglia = true;
            return esito;
        }
        totale += richieste > 0 ? richieste : 0;
    }
    if (totale == 0) {
        esito.Beep = true;
        esito.FuocoGriglia = true;
        return esito;
    }
    Dati().TipiCamera.clear();
    for (const TRigaQuantitaGruppo& r : m_righe)
        if (numero(r.Richieste) > 0)
            Dati().TipiCamera.push_back({r.Tipo, numero(r.Richieste)});
    esito.Prenotazione = Conferma(apri);
    esito.Accettata = esito.Prenotazione.Accettata;
    esito.Beep = esito.Prenotazione.Beep;
    return esito;
}

std::optional<TOraSveglia> LeggiOraSveglia(const QString& testo)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    const int ore = m.captured(1).toInt();
    const int minuti = m.captured(2).toInt();
    if (ore > 23 || minuti > 59)
        return std::nullopt;
    return TOraSveglia{ore, minuti};
}

} // namespace variz
