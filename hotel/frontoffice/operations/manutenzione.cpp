#include "hotel/frontoffice/operations/manutenzione.h"
#include "hotel/data/addebitirighe.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/manutenzionesql.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

using operazioni::Esegui;
using operazioni::Valore;

namespace {

Variant nullSeNonPositivo(int v)
{
    return v > 0 ? Variant(v) : Variant::null();
}

Variant nullSeVuoto(const QString& s)
{
    return s.isEmpty() ? Variant::null() : Variant(s);
}

Variant giorno(TDateTime d)
{
    return Variant::fromDateTime(DateOf(d));
}

} // namespace

TImpostazioniManutenzione TImpostazioniManutenzione::FromParametri(const TParametri& p)
{
    TImpostazioniManutenzione i;
    i.storicopresenze = p.storicopresenze;
    i.lasciaprenotazioni = p.lasciaprenotazioni;
    i.liberaCamNonAutomaticamente = p.libera_cam_non_automaticamente;
    i.esitoPrenotazioneCheckout = p.h_esito_prenotazione_checkout;
    i.motivazioneStorniObbligatoria = p.h_motivazioneStorni_obbligatoria;
    i.modchiusure = p.modchiusure;
    i.obbNome = p.hr_obbNome;
    i.obbDataNascita = p.hr_obbDataNascita;
    i.obbCodFiscale = p.hr_obbCodFiscale;
    i.obbCellulare = p.hr_obbCellulare;
    i.obbEmail = p.hr_obbEmail;
    i.obbTelefono = p.hr_obbTelefono;
    i.obbCitta = p.hr_obbCitta;
    i.obbIndirizzo = p.hr_obbIndirizzo;
    if (const TParametriAzienda* az = p.Context().azienda)
        i.idSettore = az->GetIntParam(QStringLiteral("HR_Settore"), -1);
    i.utente = p.Context().utente;
    return i;
}

TManutenzionePrenotazioni::TManutenzionePrenotazioni(Transaction& tr, TImpostazioniManutenzione impostazioni)
    : m_tr(tr), m_imp(std::move(impostazioni))
{
}

void TManutenzionePrenotazioni::cancella_addebito(int idAddebito, bool storico, bool qstorno, int idMotivazStorno,
                                                  const QString& note)
{
    if (storico) {
        Cursor c(m_tr.connection(),
                 QStringLiteral("SELECT A.DATA, A.ORA, A.CODVOCE, A.CODEXTRA, A.CODCAM, A.CODPRE, A.IMPORTO, A.QUANT, "
                                "A.IDSUBVOC, A.IDCANALEVENDITA, A.IDSEGMERCATO, A.IDCENTRORICAVO, A.CODICELISTINO, "
                                "A.ID_PRODOTTO, A.NOTE, A.TRATT, A.CODVOCESALA, "
                                "TRIM(COALESCE(C.COGNOME, '') || ' ' || COALESCE(C.NOME, '')), AG.RAGSOC "
                                "FROM ADDEBITI A LEFT JOIN PRENOTAZ P ON P.CODICE = A.CODPRE "
                                "LEFT JOIN CLIENTI C ON C.CODICE = P.CODCLI LEFT JOIN AGENZIE AG ON AG.CODICE = A.CODAG "
                                "WHERE A.ID = :ID"),
                 &m_tr);
        c.setParam(QStringLiteral("ID"), idAddebito);
        c.open();
        if (c.eof())
            throw Exception(QStringLiteral("Addebito %1 non trovato.").arg(idAddebito));
        const auto seSopraZero = [&](int i) {
            const Variant v = c.field(i);
            return !v.isNull() && v.toDouble() > 0 ? v : Variant::null();
        };
        const QString notaAddebito = c.field(14).isNull() ? QString() : c.field(14).toString();
        const QString tratt = c.field(15).isNull() ? QString() : c.field(15).toString();
        const QString nome = c.field(16).isNull() ? c.field(17).toString() : c.field(18).toString();
        const bool motivo = m_imp.motivazioneStorniObbligatoria && idMotivazStorno > 0;
        Esegui(m_tr,
               QStringLiteral("INSERT INTO STOADDEB (CODICE, DATA, ORA, CODVOCE, IDSUBVOC, CODEXTRA, IMPORTO, NOME, NOTE, "
                              "CODCAM, QUANT, IDCANALEVENDITA, IDSEGMERCATO, IDCENTRORICAVO, CODICELISTINO, QSTORNO, "
                              "TRATTAMENTO, CODPRE, ID_PRODOTTO, IDMOTIVAZIONESTORNO, UTENTE, IDSETTORE) VALUES "
                              "(NEXT VALUE FOR STOADDEB_CODICE_GEN, :DATA, :ORA, :CODVOCE, :IDSUBVOC, :CODEXTRA, :IMPORTO, "
                              ":NOME, :NOTE, :CODCAM, :QUANT, :CANALE, :SEGMENTO, :CENTRO, :LISTINO, :QSTORNO, :TRATT, "
                              ":CODPRE, :PRODOTTO, :MOTIVO, :UTENTE, :SETTORE)"),
               {{QStringLiteral("DATA"), c.field(0)},
                {QStringLiteral("ORA"), c.field(1)},
                {QStringLiteral("CODVOCE"), c.field(2)},
                {QStringLiteral("IDSUBVOC"), seSopraZero(8)},
                {QStringLiteral("CODEXTRA"), c.field(3)},
                {QStringLiteral("IMPORTO"), c.field(6).isNull() ? Variant::null() : Variant(-c.field(6).toCurrency())},
                {QStringLiteral("NOME"), nullSeVuoto(nome.left(80))},
                {QStringLiteral("NOTE"), (note.isEmpty() ? QStringLiteral("Storno ") + notaAddebito : note).left(18)},
                {QStringLiteral("CODCAM"), c.field(4)},
                {QStringLiteral("QUANT"), c.field(7).isNull() ? Variant::null() : Variant(-c.field(7).toDouble())},
                {QStringLiteral("CANALE"), seSopraZero(9)},
                {QStringLiteral("SEGMENTO"), seSopraZero(10)},
                {QStringLiteral("CENTRO"), seSopraZero(11)},
                {QStringLiteral("LISTINO"), seSopraZero(12)},
                {QStringLiteral("QSTORNO"), qstorno ? 1 : 0},
                {QStringLiteral("TRATT"), nullSeVuoto(tratt)},
                {QStringLiteral("CODPRE"), c.field(5)},
                {QStringLiteral("PRODOTTO"), seSopraZero(13)},
                {QStringLiteral("MOTIVO"), motivo ? Variant(idMotivazStorno) : Variant::null()},
                {QStringLiteral("UTENTE"), nullSeVuoto(m_imp.utente.left(12))},
                {QStringLiteral("SETTORE"), nullSeNonPositivo(m_imp.idSettore)}});
    }
    Esegui(m_tr, QStringLiteral("DELETE FROM ADDEBITI WHERE ID = :ID"), {{QStringLiteral("ID"), idAddebito}});
}

void TManutenzionePrenotazioni::cancella_prenotazione(int codice, bool storico, bool storicoAdd,
                                                      std::optional<Currency> totSoggiorno,
                                                      std::optional<Currency> totExtra)
{
    const SqlParamMap pre{{QStringLiteral("C"), codice}};
    Cursor p(m_tr.connection(),
             QStringLiteral("SELECT CODCLI, ARRIVO, PARTENZA, AGENZIA, IDCANALEVENDITA, IDSEGMERCATO, TIPODOC "
                            "FROM PRENOTAZ WHERE CODICE = :C"),
             &m_tr);
    p.setParam(QStringLiteral("C"), codice);
    p.open();
    if (p.eof())
        throw Exception(QStringLiteral("Prenotazione non trovata."));
    const Variant codcli = p.field(0), arrivo = p.field(1), partenza = p.field(2), agenzia = p.field(3),
                  canale = p.field(4), segmento = p.field(5);
    const bool conDocumento = !p.field(6).isNull();
    p.close();

    const bool storicoVoluto = storico && m_imp.storicopresenze != 0;

    std::vector<int> addebiti;
    {
        Cursor a(m_tr.connection(), QStringLiteral("SELECT ID FROM ADDEBITI WHERE CODPRE = :C ORDER BY ID"), &m_tr);
        a.setParam(QStringLiteral("C"), codice);
        for (a.open(); !a.eof(); a.next())
            addebiti.push_back(a.field(0).toInt());
    }
    for (int id : addebiti)
        cancella_addebito(id, storicoAdd, false, -1, QString());

    // Persons, rate and board of the first stay row; the room of the last room row.
    Variant pax = Variant::null(), retta = Variant::null(), tratt = Variant::null(), camera = Variant::null();
    if (storicoVoluto) {
        Cursor d(m_tr.connection(),
                 QStringLiteral("SELECT COALESCE(ADULTI1, 0) + COALESCE(ADULTI2, 0) + COALESCE(BAMBINI1, 0) + "
                                "COALESCE(BAMBINI2, 0), RETTA, TRATT FROM DETTPREN WHERE CODPRE = :C ORDER BY DAL, TRATT"),
                 &m_tr);
        d.setParam(QStringLiteral("C"), codice);
        d.open();
        if (!d.eof()) {
            pax = d.field(0);
            retta = d.field(1);
            tratt = d.field(2);
        }
        camera = Valore(m_tr,
                        QStringLiteral("SELECT FIRST 1 CODCAM FROM CAMPRE WHERE CODPRE = :C "
                                       "ORDER BY ARRIVO DESC, CODCAM DESC"),
                        pre);
        if (camera.isUnassigned())
            camera = Variant::null();
    }

    Esegui(m_tr, QStringLiteral("DELETE FROM TESSERE WHERE CODPRE = :C"), pre);

    if (!m_imp.lasciaprenotazioni || !conDocumento) {
        // The schema keeps no references from the reservation's rows: they go with it here.
        Esegui(m_tr, QStringLiteral("DELETE FROM CAMPRE WHERE CODPRE = :C"), pre);
        Esegui(m_tr, QStringLiteral("DELETE FROM DETTPREN WHERE CODPRE = :C"), pre);
        Esegui(m_tr, QStringLiteral("DELETE FROM TIPOCAMPRE WHERE CODPRE = :C"), pre);
        Esegui(m_tr, QStringLiteral("DELETE FROM PRENOTAZ WHERE CODICE = :C"), pre);
    } else {
        // Kept as a stay that ends at its departure.
        if (!m_imp.liberaCamNonAutomaticamente) {
            Esegui(m_tr,
                   QStringLiteral("UPDATE PRENOTAZ SET ESITOPRENOTAZCODICE = COALESCE(:ESITO, ESITOPRENOTAZCODICE), "
                                  "PRES = ' ', CONTOSTAMPATO = 'S' WHERE CODICE = :C"),
                   {{QStringLiteral("C"), codice}, {QStringLiteral("ESITO"), nullSeNonPositivo(m_imp.esitoPrenotazioneCheckout)}});
        }
        const SqlParamMap fine{{QStringLiteral("C"), codice}, {QStringLiteral("P"), partenza}};
        Esegui(m_tr, QStringLiteral("DELETE FROM CAMPRE WHERE CODPRE = :C AND PARTENZA > :P AND ARRIVO >= :P"), fine);
        Esegui(m_tr, QStringLiteral("UPDATE CAMPRE SET PARTENZA = :P WHERE CODPRE = :C AND PARTENZA > :P"), fine);
        Cursor d(m_tr.connection(), QStringLiteral("SELECT FIRST 1 ID, DAL FROM DETTPREN WHERE CODPRE = :C ORDER BY DAL DESC, TRATT DESC"),
                 &m_tr);
        d.setParam(QStringLiteral("C"), codice);
        d.open();
        if (!d.eof()) {
            const SqlParamMap riga{{QStringLiteral("ID"), d.field(0)}, {QStringLiteral("P"), partenza}};
            if (d.field(1).toDateTime() == partenza.toDateTime())
                Esegui(m_tr, QStringLiteral("DELETE FROM DETTPREN WHERE ID = :ID"), {{QStringLiteral("ID"), d.field(0)}});
            else
                Esegui(m_tr, QStringLiteral("UPDATE DETTPREN SET AL = :P WHERE ID = :ID"), riga);
        }
    }

    if (storicoVoluto) {
        Esegui(m_tr,
               QStringLiteral("INSERT INTO STOPRES (CODCLI, ARRIVO, PARTENZA, IDAGENZIA, IDCANALEVENDITA, IDSEGMERCATO, "
                              "TOTSOGGIORNO, TOTEXTRA, PAX, RETTA, TRATT, CAMERA) VALUES (:CODCLI, :ARRIVO, :PARTENZA, "
                              ":AGENZIA, :CANALE, :SEGMENTO, :TOTSOG, :TOTEXTRA, :PAX, :RETTA, :TRATT, :CAMERA)"),
               {{QStringLiteral("CODCLI"), codcli},
                {QStringLiteral("ARRIVO"), arrivo},
                {QStringLiteral("PARTENZA"), agenzia.isNull() ? giorno(Date()) : partenza},
                {QStringLiteral("AGENZIA"), agenzia},
                {QStringLiteral("CANALE"), canale},
                {QStringLiteral("SEGMENTO"), segmento},
                {QStringLiteral("TOTSOG"), totSoggiorno ? Variant(*totSoggiorno) : Variant::null()},
                {QStringLiteral("TOTEXTRA"), totExtra ? Variant(*totExtra) : Variant::null()},
                {QStringLiteral("PAX"), pax},
                {QStringLiteral("RETTA"), retta},
                {QStringLiteral("TRATT"), tratt},
                {QStringLiteral("CAMERA"), camera}});
    }
}

void TManutenzionePrenotazioni::AddScontoStoAddebiti(int codVoce, const QString& trattamento, Currency totaleSconto,
                                                     int idMotivazStorno, const QString& nominativo,
                                                     const QString& descrizione, int idcentroricavo, int idsegmercato,
                                                     int idcanalevendita, int camera, int prodotto)
{
    const TDateTime adesso = Now();
    Esegui(m_tr,
           QStringLiteral("INSERT INTO STOADDEB (CODICE, UTENTE, IDSETTORE, DATA, ORA, CODVOCE, IDSUBVOC, CODEXTRA, IMPORTO, "
                          "QUANT, TRATTAMENTO, NOME, IDCENTRORICAVO, IDSEGMERCATO, IDCANALEVENDITA, CODCAM, ID_PRODOTTO, "
                          "NOTE, IDMOTIVAZIONESTORNO) VALUES (NEXT VALUE FOR STOADDEB_CODICE_GEN, :UTENTE, :SETTORE, :DATA, "
                          ":ORA, :VOCE, NULL, NULL, :IMPORTO, 1, :TRATT, :NOME, :CENTRO, :SEGMENTO, :CANALE, :CAMERA, "
                          ":PRODOTTO, :NOTE, :MOTIVO)"),
           {{QStringLiteral("UTENTE"), nullSeVuoto(m_imp.utente.left(12))},
            {QStringLiteral("SETTORE"), nullSeNonPositivo(m_imp.idSettore)},
            {QStringLiteral("DATA"), giorno(adesso)},
            {QStringLiteral("ORA"), Variant::fromDateTime(adesso)},
            {QStringLiteral("VOCE"), codVoce},
            {QStringLiteral("IMPORTO"), -totaleSconto},
            {QStringLiteral("TRATT"), nullSeVuoto(trattamento)},
            {QStringLiteral("NOME"), nullSeVuoto(nominativo.left(80))},
            {QStringLiteral("CENTRO"), nullSeNonPositivo(idcentroricavo)},
            {QStringLiteral("SEGMENTO"), nullSeNonPositivo(idsegmercato)},
            {QStringLiteral("CANALE"), nullSeNonPositivo(idcanalevendita)},
            {QStringLiteral("CAMERA"), nullSeNonPositivo(camera)},
            {QStringLiteral("PRODOTTO"), nullSeNonPositivo(prodotto)},
            {QStringLiteral("NOTE"), (descrizione.isEmpty() ? QStringLiteral("Sconto") : descrizione).left(18)},
            {QStringLiteral("MOTIVO"),
             m_imp.motivazioneStorniObbligatoria && idMotivazStorno > 0 ? Variant(idMotivazStorno) : Variant::null()}});
}

void TManutenzionePrenotazioni::cambia_trattamento(int idAddebito, const QString& nuovoTratt)
{
    // The presences columns of the day totals, one per board treatment.
    static const QStringList trattamenti = {QStringLiteral("AP"), QStringLiteral("PC"), QStringLiteral("MP"),
                                            QStringLiteral("BB"), QStringLiteral("PN")};
    Cursor c(m_tr.connection(), QStringLiteral("SELECT DATA, TRATT, PAX, DATAFINEPACCHETTO FROM ADDEBITI WHERE ID = :ID"), &m_tr);
    c.setParam(QStringLiteral("ID"), idAddebito);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Addebito %1 non trovato.").arg(idAddebito));
    const QString vecchio = c.field(1).isNull() ? QString() : c.field(1).toString().trimmed();
    for (const QString& t : {vecchio, nuovoTratt})
        if (!trattamenti.contains(t))
            throw Exception(QStringLiteral("Trattamento %1 sconosciuto.").arg(t));
    const int pax = c.field(2).isNull() ? 0 : c.field(2).toInt();
    const int primo = int(DateOf(c.field(0).toDateTime()));
    // A package charge moves its persons on every day of the package.
    const int fine = c.field(3).isNull() ? primo + 1 : std::max(primo + 1, int(DateOf(c.field(3).toDateTime())));
    const QString sql = QStringLiteral("UPDATE TOTGIORN SET PRESENZE%1 = COALESCE(PRESENZE%1, 0) - :N, "
                                       "PRESENZE%2 = COALESCE(PRESENZE%2, 0) + :N WHERE DATA = :D")
                            .arg(vecchio, nuovoTratt);
    if (Esegui(m_tr, sql, {{QStringLiteral("N"), pax}, {QStringLiteral("D"), giorno(primo)}}) == 0)
        return;   // no totals on the charge's day: nothing moves
    for (int g = primo + 1; g < fine; ++g)
        Esegui(m_tr, sql, {{QStringLiteral("N"), pax}, {QStringLiteral("D"), giorno(g)}});
}

void TManutenzionePrenotazioni::posiziona_totgiorn(TDateTime d)
{
    PosizionaTotGiorn(m_tr.connection(), &m_tr, giorno(d));
}

void TManutenzionePrenotazioni::add_totvoc(TDateTime d, int voce, Currency totale, Currency sconto, Currency diversi)
{
    const SqlParamMap p{{QStringLiteral("D"), giorno(d)},
                        {QStringLiteral("V"), voce},
                        {QStringLiteral("T"), totale},
                        {QStringLiteral("S"), sconto},
                        {QStringLiteral("X"), diversi}};
    const int64_t righe = Esegui(m_tr,
                                 QStringLiteral("UPDATE TOTVOC SET TOTALE = COALESCE(TOTALE, 0) + :T, "
                                                "SCONTO = COALESCE(SCONTO, 0) + :S, DIVERSI = COALESCE(DIVERSI, 0) + :X "
                                                "WHERE DATA = :D AND CODVOCE = :V"),
                                 p);
    if (righe == 0)
        Esegui(m_tr, QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, SCONTO, DIVERSI) VALUES (:D, :V, :T, :S, :X)"), p);
}

bool TManutenzionePrenotazioni::ConsentiModificheChiusureContabili(TDateTime dataArrivo)
{
    if (m_imp.modchiusure)
        return true;
    return Valore(m_tr, QStringLiteral("SELECT COUNT(*) FROM TOTGIORN WHERE DEFINITIVA = 'S' AND DATA = :D"),
                  {{QStringLiteral("D"), giorno(dataArrivo)}})
               .toInt()
        == 0;
}

QString TManutenzionePrenotazioni::ControllaDatiObbligatori(int codcli)
{
    Cursor c(m_tr.connection(),
             QStringLiteral("SELECT NOME, DATANASCITA, CODFISC, CELLULARE, EMAIL, TELEFONO, CITTA, INDIRIZZO FROM CLIENTI "
                            "WHERE CODICE = :C"),
             &m_tr);
    c.setParam(QStringLiteral("C"), codcli);
    c.open();
    Variant valori[8];
    for (int i = 0; i < 8; ++i)
        valori[i] = c.eof() ? Variant::null() : c.field(i);
    return DatiObbligatoriMancanti(m_imp, valori);
}

QString DatiObbligatoriMancanti(const TImpostazioniManutenzione& imp, const Variant (&valori)[8])
{
    const struct
    {
        bool attivo;
        const char* messaggio;
    } controlli[] = {{imp.obbNome, "Nome Obbligatorio."},
                     {imp.obbDataNascita, "Data Nascita Obbligatoria."},
                     {imp.obbCodFiscale, "Codice Fiscale Obbligatorio."},
                     {imp.obbCellulare, "Cellulare Obbligatorio."},
                     {imp.obbEmail, "Email Obbligatoria."},
                     {imp.obbTelefono, "Telefono Obbligatorio."},
                     {imp.obbCitta, "Città Obbligatoria."},
                     {imp.obbIndirizzo, "Indirizzo Obbligatorio."}};
    QString mancanti;
    for (int i = 0; i < 8; ++i) {
        if (!controlli[i].attivo)
            continue;
        const Variant& v = valori[i];
        // A date is empty only when null; a text also when it is only blanks.
        const bool vuoto = v.isNullOrUnassigned() || (i != 1 && v.toString().trimmed().isEmpty());
        if (vuoto)
            mancanti += QString::fromUtf8(controlli[i].messaggio) + QStringLiteral("\r\n");
    }
    return mancanti;
}

bool TManutenzionePrenotazioni::EsistonoAddebiti(int idmaster, int codpre)
{
    QString sql = QStringLiteral("SELECT FIRST 1 a.ID FROM ADDEBITI a LEFT OUTER JOIN PRENOTAZ p ON p.CODICE = a.CODPRE "
                                 "LEFT OUTER JOIN PRZSALE ps ON ps.CODPRE = a.CODPRE "
                                 "INNER JOIN VOC v ON v.CODICE = a.CODVOCE WHERE a.ID > 0 ");
    SqlParamMap p;
    if (idmaster > 0) {
        sql += QStringLiteral("AND (ps.IDMASTER = :M OR p.IDMASTER = :M) ");
        p.insert(QStringLiteral("M"), idmaster);
    }
    if (codpre > 0) {
        sql += QStringLiteral("AND (a.CODPRE = :C) ");
        p.insert(QStringLiteral("C"), codpre);
    }
    return !Valore(m_tr, sql, p).isUnassigned();
}

int TManutenzionePrenotazioni::cliente_prenotazione(int codpre)
{
    const Variant v = Valore(m_tr, QStringLiteral("SELECT CODCLI FROM PRENOTAZ WHERE CODICE = :C"), {{QStringLiteral("C"), codpre}});
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

int TManutenzionePrenotazioni::cliente_prztav(int codpre)
{
    const Variant v = Valore(m_tr, QStringLiteral("SELECT CODCLI FROM PRZTAV WHERE CODICE = :C"), {{QStringLiteral("C"), codpre}});
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

void TManutenzionePrenotazioni::salva_prenotazione(TdmHotel& dm, const QString& utente)
{
    DataSet& pren = dm.tbPrenotaz;
    if (!pren.isEditing())
        throw Exception(QStringLiteral("La prenotazione non è in modifica."));
    const Variant codice = pren.field(QStringLiteral("CODICE")).value();
    int righe = 0;
    if (!codice.isNullOrUnassigned()) {
        Transaction& tr = dm.ModuleTransaction();
        const SqlParamMap p{{QStringLiteral("C"), codice}};
        righe = Valore(tr, QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = :C"), p).toInt()
            + Valore(tr, QStringLiteral("SELECT COUNT(*) FROM TIPOCAMPRE WHERE CODPRE = :C"), p).toInt();
    }
    if (righe == 0) {
        if (pren.state() == DataSet::State::Insert) {
            pren.cancel();   // a new reservation with nothing booked is not kept
            return;
        }
        throw Exception(QStringLiteral("La prenotazione non ha camere né tipologie di camera richieste: "
                                       "assegnare almeno una camera o una tipologia prima di salvare."));
    }
    pren.field(QStringLiteral("UTENTE")).setValue(utente.isEmpty() ? Variant::null() : Variant(utente.left(16)));
    pren.field(QStringLiteral("ULTIMAMOD")).setValue(Variant::fromDateTime(Now()));
    pren.post();
}

} // namespace variz
