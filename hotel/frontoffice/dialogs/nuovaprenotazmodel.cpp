#include "hotel/frontoffice/dialogs/nuovaprenotazmodel.h"
#include "common/db/likepattern.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/transaction.h"
#include "hotel/data/addresscompletion.h"
#include "hotel/settings/params/parametri.h"

namespace variz {

namespace {

QString nomeGiorno(int giornoStart)
{
    // GIORNOSTART counts from Monday (1) to Sunday (7); the names start from Sunday.
    return TFormatSettings::Italian().LongDayNames.value(giornoStart % 7);
}

// 1 = Monday ... 7 = Sunday.
int giornoSettimana(TDateTime d)
{
    const int dow = DayOfWeek(d); // 1 = Sunday
    return dow == 1 ? 7 : dow - 1;
}

int giorni(TDateTime arrivo, TDateTime partenza)
{
    return int(DateOf(partenza) - DateOf(arrivo));
}

} // namespace

TImpostazioniNuovaPrenotaz TImpostazioniNuovaPrenotaz::FromParametri(const TParametri& p)
{
    TImpostazioniNuovaPrenotaz i;
    i.lasciaprenotazioni = p.lasciaprenotazioni;
    i.esitoPrenotazioneCheckin = p.h_esito_prenotazione_checkin;
    i.ordTipoOccupantiPrenot = p.ordTipoOccupantiPrenot;
    i.prodottoDefault = p.ProdottoDefault;
    i.avvisiClienteAbilita = p.AvvisiCliente_Abilita;
    i.avvisiClienteScelta = p.AvvisiCliente_Scelta;
    i.datiObbligatori = p.datiobbligatori;
    i.codCorrObbligatori = p.CodCorrObbligatori;
    i.channelManager = !p.cm_username.isEmpty() && !p.cm_password.isEmpty();
    i.invioMailSollPrev = p.h_invioMailSollPrev;
    i.statoPreMailing = p.h_invioMailSollPrevStatoPreMailing;
    i.ggScadOpz = p.h_invioMailSollPrevGGFissScadOpz;
    i.manutenzione = TImpostazioniManutenzione::FromParametri(p);
    return i;
}

TNuovaPrenotazModel::TNuovaPrenotazModel(Connection& conn, TImpostazioniNuovaPrenotaz impostazioni)
    : m_conn(conn), m_imp(std::move(impostazioni))
{
    if (m_imp.lasciaprenotazioni && m_imp.esitoPrenotazioneCheckin > 0)
        m_dati.Prenotazione.EsitoPrenotazCodice = m_imp.esitoPrenotazioneCheckin;
    caricaTipiPax();
}

Variant TNuovaPrenotazModel::valore(const QString& sql, const SqlParamMap& params) const
{
    return SQLValueConn(m_conn, sql, params);
}

int TNuovaPrenotazModel::intero(const QString& sql, const SqlParamMap& params) const
{
    const Variant v = valore(sql, params);
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

std::vector<TVoceElenco> TNuovaPrenotazModel::elenco(const QString& sql, const SqlParamMap& params) const
{
    Transaction tr(m_conn);
    tr.setReadOnly(true);
    tr.start();
    Cursor c(m_conn, sql, &tr);
    for (auto it = params.begin(); it != params.end(); ++it)
        c.setParam(it.key(), it.value());
    c.open();
    std::vector<TVoceElenco> voci;
    for (; !c.eof(); c.next())
        voci.push_back({c.field(0).toInt(), c.field(1).toString().trimmed()});
    c.close();
    tr.commit();
    return voci;
}

void TNuovaPrenotazModel::caricaTipiPax()
{
    const QString ordine = m_imp.ordTipoOccupantiPrenot == 1 ? QStringLiteral("DESCRIZIONE") : QStringLiteral("ID");
    Transaction tr(m_conn);
    tr.setReadOnly(true);
    tr.start();
    Cursor c(m_conn, QStringLiteral("SELECT ID, DESCRIZIONE, TIPO, PREDEFINITO FROM TIPIPAX ORDER BY ") + ordine, &tr);
    c.open();
    for (; !c.eof(); c.next()) {
        const TTipoTipoPax tipo = c.field(2).toString().trimmed() == u"A" ? TTipoTipoPax::ttpAdulti : TTipoTipoPax::ttpBambini;
        m_dati.Pax.push_back({SharedPrenotaz::TTipoPax(c.field(0).toInt(), c.field(1).toString().trimmed(), tipo,
                                                       c.field(3).toString() == u"S"),
                              0});
    }
    c.close();
    tr.commit();
}

void TNuovaPrenotazModel::SetPeriodo(TDateTime arrivo, TDateTime partenza)
{
    m_dati.Arrivo = arrivo;
    m_dati.Partenza = partenza;
}

void TNuovaPrenotazModel::ImpostaDati(const TNuovaPrenotazione& dati)
{
    m_dati = dati;
    m_statoOspite = dati.Ospite.Codice > 0                ? TStatoOspite::Esistente
                    : dati.Ospite.Cognome.trimmed().isEmpty() ? TStatoOspite::Ricerca
                                                             : TStatoOspite::Nuovo;
}

std::vector<TVoceElenco> TNuovaPrenotazModel::Agenzie() const
{
    return elenco(QStringLiteral("SELECT CODICE, RAGSOC FROM AGENZIE WHERE OBSOLETO IS DISTINCT FROM 'S' ORDER BY RAGSOC"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::StatiPrenotazione() const
{
    return elenco(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM STATOPRENOTAZ ORDER BY CODICE"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::CanaliVendita() const
{
    return elenco(QStringLiteral("SELECT ID, DESCRIZIONE FROM CANALIVENDITA ORDER BY DESCRIZIONE"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::SegmentiMercato() const
{
    return elenco(QStringLiteral("SELECT ID, DESCRIZIONE FROM SEGMERCATO ORDER BY DESCRIZIONE"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::Esiti() const
{
    return elenco(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM ESITOPRENOTAZ ORDER BY CODICE"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::Sistemazioni() const
{
    return elenco(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM SISTCAM ORDER BY CODICE"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::Listini() const
{
    return elenco(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM DESCLIST WHERE OBSOLETO <> 1 ORDER BY CODICE"));
}

std::vector<TVoceElenco> TNuovaPrenotazModel::Prodotti() const
{
    return elenco(QStringLiteral("SELECT DISTINCT P.ID, P.DESCRIZIONE, P.ORDINE FROM PRODOTTI P "
                                 "INNER JOIN LIST_PRODOTTI L ON P.ID = L.ID_PRODOTTO "
                                 "WHERE L.CODLIS = :CODLIS AND P.OBSOLETO IS DISTINCT FROM 'S' ORDER BY P.ORDINE"),
                  {{QStringLiteral("CODLIS"), m_dati.Prenotazione.Listino}});
}

std::vector<TVoceElenco> TNuovaPrenotazModel::Pacchetti() const
{
    return elenco(QStringLiteral("SELECT DISTINCT P.ID, P.DESCRIZIONE FROM PACCHETTI P "
                                 "INNER JOIN PACCHETTI_PREZZI PP ON P.ID = PP.ID_PACCHETTO "
                                 "INNER JOIN PRODOTTI PR ON P.ID_PRODOTTO = PR.ID "
                                 "INNER JOIN LIST_PRODOTTI LP ON LP.ID_PRODOTTO = PR.ID "
                                 "WHERE PP.CODLIS = :CODLIS AND LP.CODLIS = :CODLIS"),
                  {{QStringLiteral("CODLIS"), m_dati.Prenotazione.Listino}});
}

QStringList TNuovaPrenotazModel::Nazioni() const
{
    QStringList l;
    for (const TVoceElenco& v : elenco(QStringLiteral("SELECT 0, SIGLA FROM NAZ ORDER BY SIGLA")))
        l << v.Testo;
    return l;
}

QStringList TNuovaPrenotazModel::CodiciCorrispondenza() const
{
    QStringList l;
    for (const TVoceElenco& v : elenco(QStringLiteral("SELECT 0, CODCORR FROM CODCORR ORDER BY CODCORR")))
        l << v.Testo;
    return l;
}

void TNuovaPrenotazModel::CercaCliente(const QString& cognome, const TSceltaCliente& scelta)
{
    if (m_statoOspite != TStatoOspite::Ricerca || cognome.trimmed().isEmpty())
        return;
    std::vector<QStringList> righe{{QStringLiteral("ID"), QStringLiteral("Cliente"), QStringLiteral("Cod. corr."),
                                    QStringLiteral("Cod. corr.2"), QStringLiteral("Cod. corr.3"), QStringLiteral("P")},
                                   {QStringLiteral("0"), QStringLiteral("<Nuovo cliente>"), {}, {}, {}, {}}};
    MostraAttesa(true);
    try {
        Transaction tr(m_conn);
        tr.setReadOnly(true);
        tr.start();
        Cursor c(m_conn,
                 QStringLiteral("SELECT C.CODICE, C.COGNOME, C.NOME, C.INDIRIZZO, C.CITTA, C.CODCORR, C.CODCORR2, C.CODCORR3, "
                                "(SELECT FIRST 1 1 FROM PRENOTAZ P WHERE P.CODCLI = C.CODICE) FROM CLIENTI C "
                                "WHERE UPPER(C.COGNOME) LIKE :P")
                     + LikeEscapeClause() + QStringLiteral(" ORDER BY C.COGNOME, C.NOME"),
                 &tr);
        c.setParam(QStringLiteral("P"), LikePrefix(cognome.trimmed()));
        c.open();
        for (; !c.eof(); c.next()) {
            QStringList nome;
            for (int i = 1; i <= 4; ++i)
                nome << c.field(i).toString().trimmed();
            righe.push_back({c.field(0).toString(), nome.join(u' '), c.field(5).toString().trimmed(),
                             c.field(6).toString().trimmed(), c.field(7).toString().trimmed(),
                             c.field(8).isNullOrUnassigned() ? QString() : QStringLiteral("*")});
        }
        c.close();
        tr.commit();
    } catch (...) {
        MostraAttesa(false);
        throw;
    }
    MostraAttesa(false);
    if (righe.size() == 2) {
        nuovoCliente(cognome.trimmed());
        return;
    }
    const std::optional<int> scelto = scelta ? scelta(righe, 2) : std::nullopt;
    if (!scelto)
        return;
    try {
        if (*scelto == 0)
            nuovoCliente(cognome.trimmed());
        else
            applicaCliente(*scelto);
    } catch (...) {
        AnnullaCliente();
        throw;
    }
}

void TNuovaPrenotazModel::AnnullaCliente()
{
    m_dati.Ospite = TOspiteNuovaPrenotazione();
    m_statoOspite = TStatoOspite::Ricerca;
}

bool TNuovaPrenotazModel::ChiediCercaCap(const QString& citta, const QString& prima) const
{
    if (citta.trimmed() == prima.trimmed() || !TAddressCompletion::CapMultiplo(citta.trimmed()))
        return false;
    return Prompts().messageDlg(QStringLiteral("Attenzione il comune inserito ha più c.a.p. si vuole aprire il cerca cap?"),
                                MsgDlgType::Confirmation, mbYes | mbNo)
           == mrYes;
}

void TNuovaPrenotazModel::nuovoCliente(const QString& cognome)
{
    m_dati.Ospite = TOspiteNuovaPrenotazione();
    m_dati.Ospite.Cognome = cognome;
    m_statoOspite = TStatoOspite::Nuovo;
}

void TNuovaPrenotazModel::applicaCliente(int codice)
{
    Transaction tr(m_conn);
    tr.setReadOnly(true);
    tr.start();
    Cursor c(m_conn,
             QStringLiteral("SELECT CODICE, COGNOME, NOME, TITOLO, INDIRIZZO, CITTA, CAP, PROVINCIA, NAZIONE, TELEFONO, "
                            "CELLULARE, EMAIL, NOTE, DATANASCITA, CODCORR, CODCORR2, CODCORR3, LISTINO, AGENZIA, CODFISC "
                            "FROM CLIENTI WHERE CODICE = :C"),
             &tr);
    c.setParam(QStringLiteral("C"), codice);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Cliente %1 inesistente.").arg(codice));
    TOspiteNuovaPrenotazione o;
    const auto t = [&c](int i) { return c.field(i).isNullOrUnassigned() ? QString() : c.field(i).toString().trimmed(); };
    o.Codice = c.field(0).toInt();
    o.Cognome = t(1);
    o.Nome = t(2);
    o.Titolo = t(3);
    o.Indirizzo = t(4);
    o.Citta = t(5);
    o.Cap = t(6);
    o.Provincia = t(7);
    o.Nazione = t(8);
    o.Telefono = t(9);
    o.Cellulare = t(10);
    o.Email = t(11);
    o.Note = t(12);
    o.DataNascita = c.field(13).isNullOrUnassigned() ? 0 : c.field(13).toInt();
    o.CodCorr = t(14);
    o.CodCorr2 = t(15);
    o.CodCorr3 = t(16);
    o.Listino = c.field(17).isNullOrUnassigned() ? 0 : c.field(17).toInt();
    const std::optional<int> agenzia = c.field(18).isNullOrUnassigned() ? std::nullopt : std::optional<int>(c.field(18).toInt());
    o.CodFisc = t(19);
    c.close();
    tr.commit();

    m_dati.Ospite = o;
    m_statoOspite = TStatoOspite::Esistente;
    mostraAvvisoCliente(codice);
    // The lowest list in use first; the guest's own list may then replace it.
    const int minimo = intero(QStringLiteral("SELECT MIN(CODICE) FROM DESCLIST WHERE OBSOLETO <> 1"));
    const int listinoPrima = m_dati.Prenotazione.Listino;
    if (minimo != 0)
        SetListino(minimo);
    const bool proprio = o.Listino != 0
                         && !valore(QStringLiteral("SELECT 1 FROM DESCLIST WHERE CODICE = :C AND OBSOLETO <> 1"),
                                    {{QStringLiteral("C"), o.Listino}})
                                 .isNullOrUnassigned();
    if (proprio) {
        if (listinoPrima == 0 && minimo == 0)
            SetListino(o.Listino);
        else if (Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nNella prenotazione è già stato indicato un listino.\r\n"
                                                     "Si vuole sostituire il listino indicato con quello presente sul cliente?"),
                                      MsgDlgType::Confirmation, mbYes | mbNo)
                 == mrYes)
            SetListino(o.Listino);
    }
    prodottoPredefinito();
    if (agenzia)
        SetAgenzia(agenzia);
}

void TNuovaPrenotazModel::mostraAvvisoCliente(int codice)
{
    if (!m_imp.avvisiClienteAbilita || (m_imp.avvisiClienteScelta != 0 && m_imp.avvisiClienteScelta != 1))
        return;
    const Variant v = valore(m_imp.avvisiClienteScelta == 0 ? QStringLiteral("SELECT NOTE FROM CLIENTI WHERE CODICE = :C")
                                                            : QStringLiteral("SELECT MEMO FROM CLIENTI WHERE CODICE = :C"),
                             {{QStringLiteral("C"), codice}});
    const QString testo = v.isNullOrUnassigned() ? QString() : v.toString().trimmed();
    if (!testo.isEmpty())
        Prompts().messageDlg(QStringLiteral("Avviso cliente: \r\n\r\n") + testo, MsgDlgType::Information, mbOK);
}

void TNuovaPrenotazModel::prodottoPredefinito()
{
    if (m_dati.IdProdotto <= 0 && m_dati.IdPacchetto <= 0 && m_imp.prodottoDefault != -1)
        m_dati.IdProdotto = m_imp.prodottoDefault;
}

void TNuovaPrenotazModel::segmentoDaListino(int codice)
{
    try {
        const Variant s = valore(QStringLiteral("SELECT IDSEGMERCATO FROM DESCLIST WHERE CODICE = :C"), {{QStringLiteral("C"), codice}});
        if (!s.isNullOrUnassigned() && s.toInt() > 0)
            m_dati.Prenotazione.IdSegMercato = s.toInt();
    } catch (const Exception&) {
        // A list without a segment leaves the segment chosen so far.
    }
}

void TNuovaPrenotazModel::SetListino(int codice)
{
    m_dati.Prenotazione.Listino = codice;
    m_dati.IdProdotto = 0;
    m_dati.IdPacchetto = 0;
    prodottoPredefinito();
    const Variant d = valore(QStringLiteral("SELECT DESCRIZIONE FROM DESCLIST WHERE CODICE = :C"), {{QStringLiteral("C"), codice}});
    m_descListino = d.isNullOrUnassigned() ? QString() : d.toString().trimmed();
    segmentoDaListino(codice);
}

void TNuovaPrenotazModel::ScegliListino(int codice)
{
    SetListino(codice);
    if (codice != 0)
        m_dati.Ospite.Listino = codice;
}

void TNuovaPrenotazModel::SetProdotto(int id)
{
    m_dati.IdProdotto = id > 0 ? id : 0;
    if (m_dati.IdProdotto > 0)
        m_dati.IdPacchetto = 0;
}

void TNuovaPrenotazModel::SetPacchetto(int id)
{
    m_dati.IdPacchetto = id > 0 ? id : 0;
    if (m_dati.IdPacchetto > 0)
        m_dati.IdProdotto = 0;
}

void TNuovaPrenotazModel::EsciPacchetto()
{
    m_paxModificabili = true;
    if (m_dati.IdPacchetto <= 0)
        return;
    const SqlParamMap id{{QStringLiteral("ID"), m_dati.IdPacchetto}};
    if (intero(QStringLiteral("SELECT PREZZOFISSO FROM PACCHETTI WHERE ID = :ID"), id) != 1)
        return;
    Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nNel pacchetto selezionato sono stati impostati i Num.Pax predefiniti."),
                         MsgDlgType::Information, mbOK);
    const int adulti = intero(QStringLiteral("SELECT NUMADULTI FROM PACCHETTI WHERE ID = :ID"), id);
    const int bambini = intero(QStringLiteral("SELECT NUMBAMBINI FROM PACCHETTI WHERE ID = :ID"), id);
    for (TPaxNuovaPrenotazione& p : m_dati.Pax)
        p.Numero = !p.Tipo.Predefinito ? 0 : p.Tipo.Tipo == TTipoTipoPax::ttpAdulti ? adulti : bambini;
    m_paxModificabili = false;
}

void TNuovaPrenotazModel::SetNumPax(int riga, int numero)
{
    if (riga < 0 || riga >= int(m_dati.Pax.size()) || !m_paxModificabili)
        return;
    m_dati.Pax[size_t(riga)].Numero = numero < 0 ? 0 : numero;
}

void TNuovaPrenotazModel::listinoDaAgenzia(int codice)
{
    const SqlParamMap c{{QStringLiteral("C"), codice}};
    const int listino = intero(QStringLiteral("SELECT LISTINO FROM AGENZIE WHERE CODICE = :C"), c);
    if (listino != 0) {
        SetListino(listino);
    } else {
        const Variant d = valore(QStringLiteral("SELECT DESCRIZIONE FROM DESCLIST WHERE CODICE = 0"));
        m_descListino = d.isNullOrUnassigned() ? QString() : d.toString().trimmed();
    }
    const Variant colore = valore(QStringLiteral("SELECT COLORE FROM AGENZIE WHERE CODICE = :C"), c);
    if (!colore.isNullOrUnassigned())
        m_dati.Prenotazione.Colore = colore.toInt();
}

void TNuovaPrenotazModel::SetAgenzia(std::optional<int> codice)
{
    TColonnePrenotazione& p = m_dati.Prenotazione;
    p.Agenzia = codice;
    // Choosing: the credit kind follows the agency.
    p.TipoCredito.reset();
    m_tipoCreditoAbilitato = codice.has_value();
    if (codice) {
        const int tipo = SQLValueDefConn(m_conn, QStringLiteral("SELECT TIPOCREDITO FROM AGENZIE WHERE (CODICE = :C)"),
                                         {{QStringLiteral("C"), *codice}}, -1, true)
                             .toInt();
        if (tipo >= 0 && tipo <= 2)
            p.TipoCredito = tipo;
    }
    aggiornaTassa();
    // Leaving the field: list, colour and segment of the agency.
    if (!codice) {
        m_voucherAbilitato = false;
        m_tassaAbilitata = false;
        p.TassaCaricoAgenzia = false;
        return;
    }
    listinoDaAgenzia(*codice);
    const int segmento = intero(QStringLiteral("SELECT IDSEGMERCATO FROM AGENZIE WHERE CODICE = :C"), {{QStringLiteral("C"), *codice}});
    if (segmento != 0)
        p.IdSegMercato = segmento;
    else
        segmentoDaListino(intero(QStringLiteral("SELECT LISTINO FROM AGENZIE WHERE CODICE = :C"), {{QStringLiteral("C"), *codice}}));
    m_voucherAbilitato = true;
    aggiornaTassa();
}

void TNuovaPrenotazModel::SetIntermediario(std::optional<int> codice)
{
    m_dati.Prenotazione.CodIntermediario = codice;
    if (!codice)
        return;
    listinoDaAgenzia(*codice);
    segmentoDaListino(intero(QStringLiteral("SELECT LISTINO FROM AGENZIE WHERE CODICE = :C"), {{QStringLiteral("C"), *codice}}));
}

void TNuovaPrenotazModel::SetTipoCredito(std::optional<int> indice)
{
    m_dati.Prenotazione.TipoCredito = indice;
    aggiornaTassa();
}

void TNuovaPrenotazModel::aggiornaTassa()
{
    const std::optional<int>& t = m_dati.Prenotazione.TipoCredito;
    m_tassaAbilitata = t && (*t == 1 || *t == 2);
    if (!m_tassaAbilitata)
        m_dati.Prenotazione.TassaCaricoAgenzia = false;
}

void TNuovaPrenotazModel::SetStato(std::optional<int> codice)
{
    m_dati.Prenotazione.Stato = codice;
    if (!codice)
        return;
    const Variant colore = valore(QStringLiteral("SELECT COLORE FROM STATOPRENOTAZ WHERE CODICE = :C"), {{QStringLiteral("C"), *codice}});
    if (!colore.isNullOrUnassigned())
        m_dati.Prenotazione.Colore = colore.toInt();
    if (m_imp.invioMailSollPrev && *codice == m_imp.statoPreMailing)
        m_dati.Prenotazione.ScadOpz = DateOf(ToDateTime(ProgramClock::now())) + m_imp.ggScadOpz;
}

bool TNuovaPrenotazModel::ControllaPacchetto(int idPacchetto, TDateTime arrivo, TDateTime partenza)
{
    const SqlParamMap id{{QStringLiteral("ID"), idPacchetto}};
    const int n = giorni(arrivo, partenza);
    const int giornoStart = intero(QStringLiteral("SELECT GIORNOSTART FROM PACCHETTI WHERE ID = :ID"), id);
    if (giornoStart != 0 && giornoStart != giornoSettimana(arrivo)) {
        Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nIl pacchetto selezionato è stato impostato per iniziare\r\nil giorno %1.\r\n\r\n"
                                            "Cambiare pacchetto o scegliere un prodotto.")
                                 .arg(nomeGiorno(giornoStart)),
                             MsgDlgType::Warning, mbOK);
        return false;
    }
    const int totGiorni = intero(QStringLiteral("SELECT TOTGIORNI FROM PACCHETTI WHERE ID = :ID"), id);
    if (totGiorni != 0 && n % totGiorni != 0) {
        Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nIl pacchetto selezionato è stato impostato per un soggiorno\r\n"
                                            "di %1 giorni o suoi multipli.\r\n\r\nCambiare pacchetto o scegliere un prodotto.")
                                 .arg(totGiorni),
                             MsgDlgType::Warning, mbOK);
        return false;
    }
    if (giornoStart != 0 && totGiorni != 0 && totGiorni != 7 && n != totGiorni) {
        Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nIl pacchetto selezionato è valido per il soggiorno\r\ndi %1 giorni "
                                            "ma è impostato per iniziare il giorno %2.\r\n\r\nCambiare le impostazioni del pacchetto "
                                            "o cambiare pacchetto, oppure scegliere un prodotto.")
                                 .arg(n)
                                 .arg(nomeGiorno(giornoStart)),
                             MsgDlgType::Warning, mbOK);
        return false;
    }
    return true;
}

TEsitoConferma TNuovaPrenotazModel::Conferma(bool apri)
{
    TEsitoConferma esito;
    const auto fermo = [&esito](TFuocoNuovaPrenotaz fuoco, bool beep) {
        esito.Beep = beep;
        esito.Fuoco = fuoco;
        return esito;
    };
    const auto errore = [](const QString& testo) { Prompts().messageDlg(testo, MsgDlgType::Error, mbOK); };
    if (m_dati.IdPacchetto <= 0)
        m_dati.IdPacchetto = 0;
    if (m_dati.IdPacchetto > 0 && !ControllaPacchetto(m_dati.IdPacchetto, m_dati.Arrivo, m_dati.Partenza)) {
        m_dati.IdPacchetto = 0;
        return fermo(TFuocoNuovaPrenotaz::Pacchetto, false);
    }
    {
        Transaction tr(m_conn);
        tr.setReadOnly(true);
        tr.start();
        TManutenzionePrenotazioni m(tr, m_imp.manutenzione);
        if (!m.ConsentiModificheChiusureContabili(m_dati.Arrivo)) {
            errore(QStringLiteral("Non è possibile inserire una prenotazione antecedente a una chiusura."));
            return fermo(TFuocoNuovaPrenotaz::Nessuno, true);
        }
        for (TDateTime d = DateOf(m_dati.Arrivo) + 1; d < DateOf(m_dati.Partenza); d += 1) {
            if (!m.ConsentiModificheChiusureContabili(d)) {
                errore(QStringLiteral("Il periodo della prenotazione non deve contenere una giornata di cui è stata già fatta la chiusura!"));
                return fermo(TFuocoNuovaPrenotaz::Nessuno, true);
            }
        }
        tr.commit();
    }
    if (m_statoOspite == TStatoOspite::Ricerca)
        return fermo(TFuocoNuovaPrenotaz::Cognome, true);
    if (m_dati.IdProdotto <= 0 && m_dati.IdPacchetto <= 0) {
        errore(QStringLiteral("Non sono stati specificati il prodotto e il pacchetto."));
        return fermo(TFuocoNuovaPrenotaz::Prodotto, true);
    }
    if (m_imp.datiObbligatori) {
        if (!m_dati.Prenotazione.IdCanaleVendita)
            return fermo(TFuocoNuovaPrenotaz::CanaleVendita, true);
        if (!m_dati.Prenotazione.IdSegMercato)
            return fermo(TFuocoNuovaPrenotaz::SegmentoMercato, true);
        if (!m_dati.Prenotazione.Stato)
            return fermo(TFuocoNuovaPrenotaz::StatoPrenotazione, true);
    }
    const TOspiteNuovaPrenotazione& o = m_dati.Ospite;
    if (m_imp.codCorrObbligatori && o.CodCorr.trimmed().isEmpty()) {
        errore(QStringLiteral("Codice corrispondenza 1 obbligatorio."));
        return fermo(TFuocoNuovaPrenotaz::CodCorr, false);
    }
    if (!o.Email.trimmed().isEmpty()
        && !valore(QStringLiteral("SELECT FIRST 1 CODICE FROM CLIENTI WHERE EMAIL = :E AND CODICE <> :C"),
                   {{QStringLiteral("E"), o.Email}, {QStringLiteral("C"), o.Codice}})
                .isNullOrUnassigned()) {
        if (m_imp.channelManager) {
            errore(QStringLiteral("Attenzione: \r\n\r\nL'email inserita è già presente in archivio.\r\n"
                                  "Non è possibile usare email duplicate con il modulo Voravad Avozize attivo!"));
            return esito;
        }
        if (Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nL'email inserita è già presente in archivio.\r\n\r\nConfermare?"),
                                 MsgDlgType::Confirmation, mbYes | mbNo)
            != mrYes)
            return esito;
    }
    const Variant valori[8] = {o.Nome,
                               o.DataNascita != 0 ? Variant(o.DataNascita) : Variant::null(),
                               o.CodFisc,
                               o.Cellulare,
                               o.Email,
                               o.Telefono,
                               o.Citta,
                               o.Indirizzo};
    const QString mancanti = DatiObbligatoriMancanti(m_imp.manutenzione, valori);
    if (!mancanti.isEmpty()) {
        errore(mancanti);
        return fermo(TFuocoNuovaPrenotaz::Nessuno, true);
    }
    m_confermaApri = apri;
    esito.Accettata = true;
    return esito;
}

} // namespace variz
