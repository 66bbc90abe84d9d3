#include "hotel/frontoffice/dialogs/nuovaprenotazione.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/righeretta.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include "hotel/frontoffice/operations/manutenzionesql.h"
#include <algorithm>
#include <mutex>

namespace variz {

using operazioni::Esegui;
using operazioni::Valore;

namespace {

std::mutex g_fabbricaMutex;
FabbricaRigheRetta g_fabbrica;

// The rate rows of the reservation's list over its seasons, and the quote's charges.
class TRigheRettaPrenotazione : public IRigheRettaNuovaPrenotazione
{
public:
    void ValorizzaDettPren(Transaction& tr, int codpre, const TNuovaPrenotazione& p) override
    {
        TDatiRigheRetta d;
        d.firstDate = p.Arrivo;
        d.lastDate = p.Partenza;
        d.adulti = p.Adulti();
        d.bambini = p.Bambini();
        d.tipo = p.TipoCameraPrincipale();
        d.usaPacchetto = p.UsaPacchetto();
        d.idProdotto = p.IdProdotto;
        d.idPacchetto = p.IdPacchetto;
        for (const TPaxNuovaPrenotazione& x : p.Pax)
            d.pax.push_back({x.Tipo.Id, x.Numero});
        // One room is priced by its type; several rooms or a group by the rooms of each type.
        TListaCamereTipo camere;
        if (p.Tipo == TTipoPrenotaz::tpRichiesta) {
            for (const TTipoCameraRichiesto& t : p.TipiCamera)
                if (t.Quantita > 0)
                    camere.push_back({t.Tipo, t.Quantita});
        } else if (p.Camere.size() > 1) {
            for (const TCameraNuovaPrenotazione& c : p.Camere) {
                auto it = std::find_if(camere.begin(), camere.end(), [&c](const TCamereTipo& x) { return x.TipoCam == c.Tipo; });
                if (it == camere.end())
                    camere.push_back({c.Tipo, 1});
                else
                    ++it->Quantita;
            }
        }
        if (!camere.empty())
            d.grigliaQuant = camere;
        d.datiPreventivo = p.Preventivo ? &*p.Preventivo : nullptr;
        TRigheRetta(tr, codpre).ValorizzaDettPren(d);
    }
    void ValorizzaAddebitiAutomatici(Transaction& tr, int codpre, const TDatiPrenotazione& preventivo) override
    {
        TRigheRetta(tr, codpre).ValorizzaAddebitiAutomatici(&preventivo);
    }
};

Variant opzionale(const std::optional<int>& v)
{
    return v ? Variant(*v) : Variant::null();
}

Variant testo(const QString& s)
{
    return s.trimmed().isEmpty() ? Variant::null() : Variant(s);
}

Variant giorno(TDateTime d)
{
    return Variant::fromDateTime(DateOf(d));
}

// The text cut to a column's length: a dialog's edit already stops there; a file may not.
void controllaLunghezza(const QString& valore, int massimo, const char* campo)
{
    if (valore.size() > massimo)
        throw Exception(QStringLiteral("Il campo %1 supera i %2 caratteri.").arg(QString::fromUtf8(campo)).arg(massimo));
}

void controlla(const TNuovaPrenotazione& p)
{
    if (p.Ospite.Codice <= 0 && p.Ospite.Cognome.trimmed().isEmpty())
        throw Exception(QStringLiteral("Cognome del cliente non specificato."));
    if (DateOf(p.Partenza) <= DateOf(p.Arrivo))
        throw Exception(QStringLiteral("Date di partenza e arrivo non impostate correttamente"));
    if (p.IdProdotto <= 0 && p.IdPacchetto <= 0)
        throw Exception(QStringLiteral("Non sono stati specificati il prodotto e il pacchetto."));
    const bool richiesta = p.Tipo == TTipoPrenotaz::tpRichiesta;
    bool almenoUna = false;
    if (richiesta) {
        for (const TTipoCameraRichiesto& t : p.TipiCamera) {
            if (t.Quantita < 0)
                throw Exception(QStringLiteral("Quantità di camere non valida."));
            almenoUna = almenoUna || t.Quantita > 0;
        }
    } else {
        almenoUna = !p.Camere.empty();
        for (size_t i = 0; i < p.Camere.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (p.Camere[i].Numero == p.Camere[j].Numero)
                    throw Exception(QStringLiteral("La camera %1 è indicata più volte.").arg(p.Camere[i].Numero));
    }
    if (!almenoUna)
        throw Exception(QStringLiteral("Nessuna camera indicata per la prenotazione."));
    for (const TPaxNuovaPrenotazione& x : p.Pax)
        if (x.Numero < 0)
            throw Exception(QStringLiteral("Numero di occupanti non valido."));
    const TOspiteNuovaPrenotazione& o = p.Ospite;
    const struct
    {
        const QString& v;
        int n;
        const char* c;
    } lunghezze[] = {{o.Cognome, 25, "Cognome"},     {o.Nome, 25, "Nome"},          {o.Titolo, 12, "Titolo"},
                     {o.Indirizzo, 60, "Indirizzo"}, {o.Cap, 9, "CAP"},             {o.Citta, 30, "Città"},
                     {o.Provincia, 2, "Prov."},      {o.Nazione, 3, "Naz."},        {o.Telefono, 15, "Telefono"},
                     {o.Cellulare, 15, "Cellulare"}, {o.Email, 255, "E-Mail"},      {o.Note, 80, "Note cliente"},      {o.CodFisc, 16, "Codice Fiscale"},
                     {o.CodCorr, 12, "Codici corrispondenza"}, {o.CodCorr2, 12, "Codici corrispondenza"},
                     {o.CodCorr3, 12, "Codici corrispondenza"}, {p.Prenotazione.Voucher, 15, "Voucher"},
                     {p.Prenotazione.Note, 180, "Note Prenotazione"}, {p.Prenotazione.NoteMC, 180, "Note Main Courante"},
                     {p.Prenotazione.NoteRS, 180, "Note Ristorante"}, {p.Prenotazione.NomeGruppo, 64, "Nome Gruppo"}};
    for (const auto& l : lunghezze)
        controllaLunghezza(l.v, l.n, l.c);
}

SqlParamMap campiOspite(const TOspiteNuovaPrenotazione& o)
{
    return {{QStringLiteral("COGNOME"), testo(o.Cognome)},
            {QStringLiteral("NOME"), testo(o.Nome)},
            {QStringLiteral("TITOLO"), testo(o.Titolo)},
            {QStringLiteral("INDIRIZZO"), testo(o.Indirizzo)},
            {QStringLiteral("CITTA"), testo(o.Citta)},
            {QStringLiteral("CAP"), testo(o.Cap)},
            {QStringLiteral("PROVINCIA"), testo(o.Provincia)},
            {QStringLiteral("NAZIONE"), testo(o.Nazione)},
            {QStringLiteral("TELEFONO"), testo(o.Telefono)},
            {QStringLiteral("CELLULARE"), testo(o.Cellulare)},
            {QStringLiteral("EMAIL"), testo(o.Email)},
            {QStringLiteral("NOTE"), testo(o.Note)},
            {QStringLiteral("CODFISC"), testo(o.CodFisc)},
            {QStringLiteral("DATANASCITA"), o.DataNascita != 0 ? Variant(o.DataNascita) : Variant::null()},
            {QStringLiteral("CODCORR"), testo(o.CodCorr)},
            {QStringLiteral("CODCORR2"), testo(o.CodCorr2)},
            {QStringLiteral("CODCORR3"), testo(o.CodCorr3)},
            {QStringLiteral("LISTINO"), o.Listino != 0 ? Variant(o.Listino) : Variant::null()}};
}

int scriviOspite(Transaction& tr, const TOspiteNuovaPrenotazione& o)
{
    const SqlParamMap campi = campiOspite(o);
    QStringList nomi = campi.keys();
    if (o.Codice > 0) {
        QStringList assegna;
        for (const QString& n : nomi)
            assegna << n + QStringLiteral(" = :") + n;
        SqlParamMap p = campi;
        p.insert(QStringLiteral("CODICE_CLIENTE"), o.Codice);
        if (Esegui(tr, QStringLiteral("UPDATE CLIENTI SET %1 WHERE CODICE = :CODICE_CLIENTE").arg(assegna.join(QStringLiteral(", "))), p) != 1)
            throw Exception(QStringLiteral("Cliente %1 inesistente.").arg(o.Codice));
        return o.Codice;
    }
    // A new guest starts with the flags blank, as the guest table's new rows do.
    const QString sql = QStringLiteral("INSERT INTO CLIENTI (%1, PRIVACY, OBSOLETO, MARKETING, TERZEPARTI) "
                                       "VALUES (:%2, ' ', ' ', ' ', ' ') RETURNING CODICE")
                            .arg(nomi.join(QStringLiteral(", ")), nomi.join(QStringLiteral(", :")));
    return Valore(tr, sql, campi).toInt();
}

int scriviPrenotazione(Transaction& tr, const TNuovaPrenotazione& p, int codcli, const QString& utente)
{
    const TColonnePrenotazione& c = p.Prenotazione;
    const bool agenzia = c.Agenzia.has_value();
    const SqlParamMap campi{
        {QStringLiteral("CODCLI"), codcli},
        {QStringLiteral("ARRIVO"), giorno(p.Arrivo)},
        {QStringLiteral("PARTENZA"), giorno(p.Partenza)},
        {QStringLiteral("ESITOPRENOTAZCODICE"), opzionale(c.EsitoPrenotazCodice)},
        {QStringLiteral("AGENZIA"), opzionale(c.Agenzia)},
        {QStringLiteral("VOUCHER"), agenzia ? testo(c.Voucher) : Variant::null()},
        {QStringLiteral("TIPOCREDITO"), agenzia ? opzionale(c.TipoCredito) : Variant::null()},
        {QStringLiteral("TIPOCREDITOTASSA"), agenzia ? Variant(c.TassaCaricoAgenzia ? 1 : 0) : Variant::null()},
        {QStringLiteral("NOTE"), testo(c.Note)},
        {QStringLiteral("NOTEMC"), testo(c.NoteMC)},
        {QStringLiteral("NOTERS"), testo(c.NoteRS)},
        {QStringLiteral("STATO"), opzionale(c.Stato)},
        {QStringLiteral("IDSEGMERCATO"), opzionale(c.IdSegMercato)},
        {QStringLiteral("IDCANALEVENDITA"), opzionale(c.IdCanaleVendita)},
        {QStringLiteral("COLORE"), c.Colore},
        {QStringLiteral("SCADOPZ"), c.ScadOpz ? giorno(*c.ScadOpz) : Variant::null()},
        {QStringLiteral("CODINTERMEDIARIO"), opzionale(c.CodIntermediario)},
        {QStringLiteral("NOMEGRUPPO"), testo(c.NomeGruppo)},
        {QStringLiteral("LISTINO"), c.Listino != 0 ? Variant(c.Listino) : Variant::null()},
        {QStringLiteral("GRUPPO"), p.Gruppo ? QStringLiteral("S") : QStringLiteral(" ")},
        {QStringLiteral("UTENTE"), testo(utente.left(16))},
        {QStringLiteral("ULTIMAMOD"), Variant::fromDateTime(ToDateTime(ProgramClock::now()))},
        {QStringLiteral("DATAINSERIMENTO"), giorno(ToDateTime(ProgramClock::now()))},
        {QStringLiteral("WEBCHECKOUT_PAYMENTAUTHORIZED"), QStringLiteral(" ")}};
    const QStringList nomi = campi.keys();
    return Valore(tr,
                  QStringLiteral("INSERT INTO PRENOTAZ (%1) VALUES (:%2) RETURNING CODICE")
                      .arg(nomi.join(QStringLiteral(", ")), nomi.join(QStringLiteral(", :"))),
                  campi)
        .toInt();
}

void scriviCamere(Transaction& tr, const TNuovaPrenotazione& p, int codpre)
{
    const SqlParamMap periodo{{QStringLiteral("CODPRE"), codpre},
                              {QStringLiteral("ARRIVO"), giorno(p.Arrivo)},
                              {QStringLiteral("PARTENZA"), giorno(p.Partenza)}};
    if (p.Tipo == TTipoPrenotaz::tpRichiesta) {
        for (const TTipoCameraRichiesto& t : p.TipiCamera) {
            if (t.Quantita <= 0)
                continue;
            if (Valore(tr, QStringLiteral("SELECT 1 FROM TIP WHERE CODICE = :T"), {{QStringLiteral("T"), t.Tipo}}).isUnassigned())
                throw Exception(QStringLiteral("Tipologia di camera %1 inesistente.").arg(t.Tipo));
            SqlParamMap r = periodo;
            r.insert(QStringLiteral("TIPOCAM"), t.Tipo);
            r.insert(QStringLiteral("QTACAM"), t.Quantita);
            Esegui(tr, QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) "
                                      "VALUES (:CODPRE, :ARRIVO, :PARTENZA, :TIPOCAM, :QTACAM)"),
                   r);
        }
        return;
    }
    TdmHotel dm(&tr.connection(), &tr.connection());
    TDisponibilita disponibilita(dm, &tr);
    for (const TCameraNuovaPrenotazione& c : p.Camere) {
        const Variant tipo = Valore(tr, QStringLiteral("SELECT TIPO FROM CAMERE WHERE NUMERO = :N"), {{QStringLiteral("N"), c.Numero}});
        if (tipo.isUnassigned())
            throw Exception(QStringLiteral("Camera %1 inesistente.").arg(c.Numero));
        // A stay already on the room in the period would be two guests in one room, unless
        // the user chose to overbook; the availability service decides what holds a room.
        if (!p.ConsentiOverbooking && !disponibilita.camera_libera(c.Numero, p.Arrivo, p.Partenza))
            throw Exception(QStringLiteral("La camera %1 è già occupata nel periodo.").arg(c.Numero));
        SqlParamMap r = periodo;
        r.insert(QStringLiteral("CODCAM"), c.Numero);
        r.insert(QStringLiteral("TIPOCAM"), c.Tipo > 0 ? Variant(c.Tipo) : tipo);
        r.insert(QStringLiteral("SISTEMAZ"), opzionale(p.Sistemazione));
        Esegui(tr, QStringLiteral("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM, SISTEMAZ, ASSEGNATA, ALLOTMENT) "
                                  "VALUES (:CODPRE, :ARRIVO, :PARTENZA, :CODCAM, :TIPOCAM, :SISTEMAZ, ' ', ' ')"),
               r);
    }
}

} // namespace

int TNuovaPrenotazione::Adulti() const
{
    int n = 0;
    for (const TPaxNuovaPrenotazione& p : Pax)
        if (p.Tipo.Tipo == TTipoTipoPax::ttpAdulti)
            n += p.Numero;
    return n;
}

int TNuovaPrenotazione::Bambini() const
{
    int n = 0;
    for (const TPaxNuovaPrenotazione& p : Pax)
        if (p.Tipo.Tipo == TTipoTipoPax::ttpBambini)
            n += p.Numero;
    return n;
}

int TNuovaPrenotazione::TipoCameraPrincipale() const
{
    if (Tipo == TTipoPrenotaz::tpRichiesta) {
        for (const TTipoCameraRichiesto& t : TipiCamera)
            if (t.Quantita > 0)
                return t.Tipo;
        return 0;
    }
    return Camere.empty() ? 0 : Camere.front().Tipo;
}

void SetFabbricaRigheRettaNuovaPrenotazione(FabbricaRigheRetta fabbrica)
{
    std::lock_guard lock(g_fabbricaMutex);
    g_fabbrica = std::move(fabbrica);
}

std::unique_ptr<IRigheRettaNuovaPrenotazione> CreaRigheRettaNuovaPrenotazione(Connection& conn)
{
    std::lock_guard lock(g_fabbricaMutex);
    if (g_fabbrica)
        return g_fabbrica(conn);
    return std::make_unique<TRigheRettaPrenotazione>();
}

TEsitoNuovaPrenotazione ScriviNuovaPrenotazione(Connection& conn, const TNuovaPrenotazione& prenotazione,
                                                IRigheRettaNuovaPrenotazione& righe, const QString& utente)
{
    controlla(prenotazione);
    Transaction tr(conn);
    tr.start();
    try {
        TEsitoNuovaPrenotazione esito;
        esito.CodCli = scriviOspite(tr, prenotazione.Ospite);
        esito.CodPre = scriviPrenotazione(tr, prenotazione, esito.CodCli, utente);
        scriviCamere(tr, prenotazione, esito.CodPre);
        // The room rows carry the real type of each room: the rate rows price by it.
        TNuovaPrenotazione conTipi = prenotazione;
        for (TCameraNuovaPrenotazione& c : conTipi.Camere)
            if (c.Tipo <= 0)
                c.Tipo = Valore(tr, QStringLiteral("SELECT TIPO FROM CAMERE WHERE NUMERO = :N"), {{QStringLiteral("N"), c.Numero}}).toInt();
        righe.ValorizzaDettPren(tr, esito.CodPre, conTipi);
        if (prenotazione.Preventivo)
            righe.ValorizzaAddebitiAutomatici(tr, esito.CodPre, *prenotazione.Preventivo);
        tr.commit();
        return esito;
    } catch (...) {
        tr.rollback();
        throw;
    }
}

} // namespace variz
