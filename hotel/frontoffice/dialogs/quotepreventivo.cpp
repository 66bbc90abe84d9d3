#include "hotel/frontoffice/dialogs/quotepreventivo.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include <cmath>
#include <map>
#include <set>

namespace variz {

namespace {

const TFormatSettings& fs()
{
    return TFormatSettings::Italian();
}

// Amounts carry four decimals; percentages of them are rounded half to even.
double Arrotonda4(double v)
{
    return std::nearbyint(v * 10000.0) / 10000.0;
}

int Giorno(TDateTime d)
{
    return int(std::floor(d));
}

QString Data(TDateTime d)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, fs());
}

QString Importo(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v, fs());
}

QString Soldi(double v)
{
    return Format(QStringLiteral("%m"), {Variant(v)}, fs());
}

double ValoreDouble(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0.0 : v.toDouble();
}
int ValoreInt(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

// The discount typed: an amount with the Italian separators (a dot is also taken as decimal
// point), clipped to 100; 0 when it does not read.
double LeggiSconto(const QString& testo)
{
    double v = 0;
    QString t = testo.trimmed();
    if (!TryStrToFloat(t, v, fs())) {
        bool ok = false;
        v = t.toDouble(&ok);
        if (!ok)
            return 0;
    }
    return std::min(v, 100.0);
}

// A query without parameters, open at its first row.
struct Lettura : Cursor
{
    Lettura(Connection& db, const QString& sql) : Cursor(db, sql) { open(); }
};

// The weekday numbered Monday 1 .. Sunday 7.
int GiornoSettimana(TDateTime d)
{
    const int w = DayOfWeek(d); // 1 Sunday .. 7 Saturday
    return w == 1 ? 7 : w - 1;
}

} // namespace

// Working values of one computation.
struct TPreventivoPrenotaz::Calcolo
{
    int notti = 0;
    int persone = 0, adulti = 0, bambini = 0;
    int supplementi = 0;
    int codiceTipoCamera = 0;
};

TPreventivoPrenotaz::TPreventivoPrenotaz(TdmHotel& dm) : m_dm(dm), m_db(dm.DBAzienda())
{
    const TDateTime oggi = DateOf(ToDateTime(ProgramClock::now()));
    Arrivo = oggi;
    Partenza = oggi + 1;
    for (Lettura c(m_db,
                   QStringLiteral("SELECT ID, DESCRIZIONE, TIPO, PREDEFINITO FROM TIPIPAX ORDER BY ID"));
         !c.eof(); c.next()) {
        const TTipoTipoPax tipo =
            c.field(2).toString().trimmed() == u"A" ? TTipoTipoPax::ttpAdulti : TTipoTipoPax::ttpBambini;
        Pax.push_back({SharedPrenotaz::TTipoPax(c.field(0).toInt(), c.field(1).toString(), tipo,
                                                c.field(3).toString() == u"S"),
                       0});
        m_tipoPax.push_back({c.field(0).toInt(), 0});
        m_dati.ArrPax.push_back({c.field(0).toInt(), 0});
    }
    for (Lettura c(m_db, QStringLiteral("SELECT CODICE, DESCRIZIONE FROM TIP ORDER BY CODICE")); !c.eof();
         c.next())
        TipiCamera.push_back({c.field(0).toInt(), c.field(1).toString()});
    for (Lettura c(m_db, QStringLiteral("SELECT DESCRIZIONE FROM SUP ORDER BY CODICE")); !c.eof(); c.next()) {
        Supplementi.push_back({c.field(0).toString(), 0});
        m_tipoSup.push_back(0);
    }
    ImpostaColonne(TModalitaRicerca::mrPax, true);
}

TPreventivoPrenotaz::~TPreventivoPrenotaz() = default;

void TPreventivoPrenotaz::SetUsaPacchetto(bool pacchetti)
{
    m_usaPacchetto = pacchetti;
    if (pacchetti)
        for (RigaSup& s : Supplementi)
            s.quantita = 0;
    SetModalita(TModalitaRicerca::mrPax);
}

void TPreventivoPrenotaz::SetModalita(TModalitaRicerca mode)
{
    if (!m_usaPacchetto && mode == TModalitaRicerca::mrFissoaCam)
        mode = TModalitaRicerca::mrPax;
    ImpostaColonne(mode, true);
}

bool TPreventivoPrenotaz::CameraAbilitata() const
{
    return m_cameraAbilitata;
}

int TPreventivoPrenotaz::ValidaQuantita(const QString& testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void TPreventivoPrenotaz::ImpostaColonne(TModalitaRicerca mode, bool azzeraPax)
{
    m_mode = mode;
    m_colonne = {{QString(), 0, true}, {QStringLiteral("Listino"), 0, false}};
    m_righe.clear();
    const bool pax = mode == TModalitaRicerca::mrPax;
    m_cameraAbilitata = !m_usaPacchetto && mode == TModalitaRicerca::mrCam;
    if (!m_cameraAbilitata && !m_usaPacchetto)
        TipoCameraScelto = -1;
    if (azzeraPax) {
        for (RigaPax& r : Pax)
            r.numero = 0;
        m_paxAbilitati = pax;
    }
    const int valore = mode == TModalitaRicerca::mrPax ? 0 : mode == TModalitaRicerca::mrCam ? 1 : 2;
    const QString sql =
        m_usaPacchetto
            ? QStringLiteral("SELECT ID, DESCRIZIONE FROM PACCHETTI WHERE PREZZOFISSO = %1 ORDER BY ID")
            : QStringLiteral("SELECT ID, DESCRIZIONE FROM PRODOTTI WHERE TIPOPREZZO = %1 ORDER BY ID");
    for (Lettura c(m_db, sql.arg(valore)); !c.eof(); c.next()) {
        const int id = c.field(0).toInt();
        if (m_usaPacchetto) {
            m_colonne.push_back({QStringLiteral("Pacchetto"), id, false});
            m_colonne.push_back({QStringLiteral("Totale"), 0, false});
        } else {
            m_colonne.push_back({QStringLiteral("Prodotto"), id, false});
            m_colonne.push_back({QStringLiteral("Totale"), 0, false});
            m_colonne.push_back({QStringLiteral("Al giorno"), 0, false});
        }
    }
}

QString TPreventivoPrenotaz::GetSQLPrezzi(TDateTime giorno, int valore, bool prodotti)
{
    if (!prodotti)
        return QStringLiteral(
                   "SELECT PP.ID, PP.CODLIS, PP.ID_PACCHETTO, PP.PREZZO_APPLICATO, PP.DATAINIZIO, "
                   "PP.DATAFINE, "
                   "P.GIORNOSTART FROM PACCHETTI_PREZZI PP INNER JOIN PACCHETTI P ON PP.ID_PACCHETTO = P.ID "
                   "WHERE PP.CODLIS = :LISTINO AND P.PREZZOFISSO = %1 AND :DATA >= PP.DATAINIZIO AND "
                   ":DATA <= PP.DATAFINE AND ((GIORNOSTART = 0) OR (GIORNOSTART = :GIORNOINIZIO)) ORDER BY "
                   "PP.ID")
            .arg(valore);
    static const char* const flag[] = {"FLAG_DOM", "FLAG_LUN", "FLAG_MAR", "FLAG_MER",
                                       "FLAG_GIO", "FLAG_VEN", "FLAG_SAB"};
    return QStringLiteral("SELECT L.ID, L.CODLIS, L.ID_PRODOTTO, L.PREZZOPAXBASE FROM LIST_PRODOTTI L "
                          "INNER JOIN PRODOTTI P ON L.ID_PRODOTTO = P.ID WHERE L.CODLIS = :LISTINO AND "
                          "P.TIPOPREZZO = %1 AND :DATA >= L.DATAINIZIO AND :DATA <= L.DATAFINE AND %2 = 'S' "
                          "ORDER BY L.ID")
        .arg(valore)
        .arg(QLatin1String(flag[DayOfWeek(giorno) - 1]));
}

double TPreventivoPrenotaz::GetRiduzione(int listino, double prezzoBase, int tipoPax, int idListProdotto)
{
    if (prezzoBase == 0)
        return 0;
    Cursor c(
        m_db,
        QStringLiteral(
            "SELECT lr.SCONTOIMPORTO, lr.SCONTOPERCENTUALE FROM LIST_RIDUZIONI lr WHERE "
            "lr.CODLIS = :CODLIS AND lr.ID_LISTPRODOTTO = :ID_LISTPRODOTTO AND lr.ID_TIPOPAX = :ID_TIPOPAX"));
    BindParams(c, {{QStringLiteral("CODLIS"), listino},
                   {QStringLiteral("ID_LISTPRODOTTO"), idListProdotto},
                   {QStringLiteral("ID_TIPOPAX"), tipoPax}});
    c.open();
    if (c.eof())
        return 0;
    const double importo = ValoreDouble(c.field(0));
    const double perc = ValoreDouble(c.field(1));
    if (importo > 0)
        return importo;
    if (perc > 0)
        return Arrotonda4(prezzoBase * perc / 100);
    return 0;
}

double TPreventivoPrenotaz::GetSupplemento(int listino, TDateTime giorno, double prezzoBase, int codiceSup)
{
    if (prezzoBase == 0)
        return 0;
    Cursor c(m_db,
             QStringLiteral(
                 "SELECT ls.SUPPLEMENTOIMP, ls.SUPPLEMENTOPERC FROM LISTSUPP ls WHERE ls.CODLIS = :CODLIS "
                 "AND :DATA >= ls.DAL AND :DATA <= ls.AL AND ls.IDSUP = :IDSUP"));
    BindParams(c, {{QStringLiteral("CODLIS"), listino},
                   {QStringLiteral("DATA"), Variant::fromDateTime(DateOf(giorno))},
                   {QStringLiteral("IDSUP"), codiceSup}});
    c.open();
    if (c.eof())
        return 0;
    const double importo = ValoreDouble(c.field(0));
    const double perc = ValoreDouble(c.field(1));
    if (importo != 0)
        return importo;
    if (perc != 0)
        return Arrotonda4(prezzoBase * perc / 100);
    return 0;
}

double TPreventivoPrenotaz::GetPrezzoTipoCamera(int idListProdotto, int tipoCamera)
{
    return ValoreDouble(
        SQLValueConn(m_db,
                     QStringLiteral("SELECT PREZZO FROM LIST_TIPOCAM L WHERE L.ID_LISTPRODOTTO = :L "
                                    "AND L.ID_TIPOCAM = :T"),
                     {{QStringLiteral("L"), idListProdotto}, {QStringLiteral("T"), tipoCamera}}));
}

// The hotel's availability service counts the rooms: real types only, stays of reservations
// whose state is left out of the counts ignored.
bool TPreventivoPrenotaz::VerificaPostiLetto(TDateTime arrivo, TDateTime partenza, int persone)
{
    try {
        TDisponibilita d(m_dm);
        const std::set<int> occupate =
            TDisponibilita::CamereOccupate(d.Soggiorni(0, arrivo, partenza), arrivo, partenza);
        std::map<int, int> letti;
        for (Lettura c(m_db, QStringLiteral("SELECT NUMERO, LETTI FROM CAMERE")); !c.eof(); c.next())
            letti[c.field(0).toInt()] = ValoreInt(c.field(1));
        int liberi = 0;
        for (const TCamera& camera : d.Camere())
            if (!camera.fittizia && !occupate.count(camera.numero))
                liberi += letti[camera.numero];
        return liberi >= persone;
    } catch (const std::exception&) {
        return false;
    }
}

bool TPreventivoPrenotaz::VerificaCamereTipo(TDateTime arrivo, TDateTime partenza, int tipoCamera)
{
    try {
        return TDisponibilita(m_dm).camere_libere(tipoCamera, arrivo, partenza) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

TPreventivoPrenotaz::Prezzo* TPreventivoPrenotaz::trova(int listino, int item)
{
    for (Prezzo& p : m_prezzi)
        if (p.idListino == listino && p.codItem == item)
            return &p;
    return nullptr;
}

// A new item of a list, described from its table (empty when the row is missing).
TPreventivoPrenotaz::Prezzo& TPreventivoPrenotaz::NuovoPrezzo(int listino, int fascia, int item,
                                                              const char* tabella)
{
    Prezzo p;
    p.idListino = listino;
    p.idFascia = fascia;
    p.codItem = item;
    p.descItem =
        SQLValueDefConn(
            m_db, QStringLiteral("SELECT DESCRIZIONE FROM %1 WHERE ID = :ID").arg(QLatin1String(tabella)),
            {{QStringLiteral("ID"), item}}, QString(), true)
            .toString();
    m_prezzi.push_back(p);
    return m_prezzi.back();
}

const TPreventivoPrenotaz::Prezzo* TPreventivoPrenotaz::TrovaPrezzo(int listino, int item) const
{
    for (const Prezzo& p : m_prezzi)
        if (p.idListino == listino && p.codItem == item)
            return &p;
    return nullptr;
}

bool TPreventivoPrenotaz::Selezionato(int listino, int item) const
{
    if (!m_selezionata || listino != m_dati.Listino)
        return false;
    return item == (m_usaPacchetto ? m_dati.IDPacchetto : m_dati.IDProdotto);
}

bool TPreventivoPrenotaz::CalcolaPreventivo(bool ricostruisciColonne)
{
    if (ricostruisciColonne) {
        // Columns of the checked mode, counts kept.
        ImpostaColonne(m_mode, false);
    }
    struct Fine
    {
        ProgressReporter* p;
        ~Fine()
        {
            if (p)
                p->finish();
        }
    } fine{m_progress};
    return Calcola();
}

bool TPreventivoPrenotaz::Calcola()
{
    Calcolo c;
    m_riepilogo = QStringLiteral("Riepilogo preventivo: ");
    const auto ferma = [this](const QString& messaggio) {
        if (!messaggio.isEmpty())
            Prompts().message(messaggio, false, false);
        m_riepilogo = QStringLiteral("Riepilogo");
        return false;
    };
    const TDateTime arrivo = DateOf(Arrivo), partenza = DateOf(Partenza);
    c.notti = Giorno(partenza) - Giorno(arrivo);
    if (c.notti <= 0)
        return ferma(QStringLiteral("Date di partenza e arrivo non impostate correttamente"));
    m_riepilogo += QStringLiteral("Dal %1 al %2 (%3 giorni) ").arg(Data(arrivo), Data(partenza)).arg(c.notti);
    const int listini = SQLCountConn(m_db, QStringLiteral("DESCLIST"), QStringLiteral("PREVENTIVO = 'S'"));

    for (auto& t : m_tipoPax)
        t.numPax = 0;
    for (size_t i = 0; i < Pax.size() && i < m_tipoPax.size(); ++i) {
        const int n = Pax[i].numero;
        if (n <= 0)
            continue;
        m_tipoPax[i].numPax += n;
        c.persone += n;
        (Pax[i].tipo.Tipo == TTipoTipoPax::ttpAdulti ? c.adulti : c.bambini) += n;
    }

    if (m_mode == TModalitaRicerca::mrPax) {
        if (c.persone <= 0)
            return ferma(QStringLiteral("Numero pax non impostati"));
        m_riepilogo += QStringLiteral("per N. %1 persone. ").arg(c.persone);
    } else if (m_usaPacchetto) {
        m_riepilogo += m_mode == TModalitaRicerca::mrCam
                           ? QStringLiteral(" pacchetto con prezzo fisso a pax. ")
                           : QStringLiteral(" pacchetto con prezzo fisso a camera. ");
    } else {
        if (TipoCameraScelto < 0 || TipoCameraScelto >= int(TipiCamera.size()))
            return ferma(QStringLiteral("Tipo camera non impostato"));
        c.codiceTipoCamera = TipiCamera[size_t(TipoCameraScelto)].codice;
        m_riepilogo +=
            QStringLiteral(" in camera %1. ").arg(TipiCamera[size_t(TipoCameraScelto)].descrizione);
    }

    m_tipoSup.assign(Supplementi.size(), 0);
    for (size_t j = 0; j < Supplementi.size(); ++j)
        if (Supplementi[j].quantita > 0) {
            m_tipoSup[j] += Supplementi[j].quantita;
            c.supplementi += Supplementi[j].quantita;
        }

    if (m_mode == TModalitaRicerca::mrPax) {
        if (!VerificaPostiLetto(arrivo, partenza, c.persone) &&
            !Prompts().confirm(
                QStringLiteral("Non ci sono posti letto disponibili per il numero di persone richieste nel "
                               "periodo specificato. Si desidera continuare ugualmente? "),
                false, false))
            return ferma({});
    } else if (!m_usaPacchetto && m_mode == TModalitaRicerca::mrCam) {
        if (!VerificaCamereTipo(arrivo, partenza, c.codiceTipoCamera) &&
            !Prompts().confirm(
                QStringLiteral("Non ci sono camere della tipologia richiesta disponibili nel periodo "
                               "specificato. Si desidera continuare ugualmente? "),
                false, false))
            return ferma({});
    }

    // The progress shows once the questions are answered.
    if (m_progress)
        m_progress->start(QStringLiteral("Calcolo preventivo"), listini * c.notti);
    m_preventivi.clear();
    m_prezzi.clear();
    if (m_selezionata) {
        m_dati.ArrSupplementi.clear();
        m_dati.ArrAddAuto.clear();
    }
    try {
        const int valore = m_mode == TModalitaRicerca::mrPax ? 0 : m_mode == TModalitaRicerca::mrCam ? 1 : 2;
        int passo = 0;
        Lettura liste(m_db,
                      QStringLiteral(
                          "SELECT CODICE, DESCRIZIONE FROM DESCLIST WHERE PREVENTIVO = 'S' ORDER BY ORDINE"));
        for (; !liste.eof(); liste.next()) {
            const int listino = liste.field(0).toInt();
            m_preventivi.push_back({listino, liste.field(1).toString()});
            for (int d = 0; d < c.notti; ++d) {
                const TDateTime giorno = arrivo + d;
                Cursor prezzi(m_db, GetSQLPrezzi(giorno, valore, !m_usaPacchetto));
                prezzi.setParam(QStringLiteral("LISTINO"), listino);
                prezzi.setParam(QStringLiteral("DATA"), Variant::fromDateTime(giorno));
                if (m_usaPacchetto)
                    prezzi.setParam(QStringLiteral("GIORNOINIZIO"), GiornoSettimana(arrivo));
                for (prezzi.open(); !prezzi.eof(); prezzi.next()) {
                    if (m_usaPacchetto)
                        PrezzaPacchetto(c, giorno, prezzi.field(0).toInt(), prezzi.field(1).toInt(),
                                        prezzi.field(2).toInt(), ValoreDouble(prezzi.field(3)),
                                        prezzi.field(4).toDateTime(), prezzi.field(5).toDateTime(),
                                        ValoreInt(prezzi.field(6)));
                    else
                        PrezzaProdotto(c, listino, giorno, prezzi.field(0).toInt(), prezzi.field(2).toInt(),
                                       ValoreDouble(prezzi.field(3)));
                }
                if (m_progress)
                    m_progress->step(++passo, QStringLiteral("Calcolo in corso..."));
            }
        }

        double addebiti = 0;
        for (const TModelloAddebitiAuto& a : AddebitiAuto) {
            int giorni = 1;
            if (Giorno(a.Fine) != Giorno(a.Inizio))
                giorni = Giorno(a.Fine) - Giorno(a.Inizio) + (Giorno(a.Fine) != Giorno(partenza) ? 1 : 0);
            addebiti = Arrotonda4(addebiti + giorni * a.Quantita * a.Prezzo.toDouble());
            if (m_selezionata)
                m_dati.ArrAddAuto.push_back(a);
        }
        const double sconto = LeggiSconto(Sconto);
        for (Prezzo& p : m_prezzi) {
            if (sconto > 0 && p.totale > 0)
                p.totale -= Arrotonda4(p.totale * sconto / 100);
            if (!m_usaPacchetto)
                p.totaleGG = Arrotonda4(p.totale / c.notti);
            p.totale += addebiti;
            p.totAddAuto = addebiti;
        }
        RiempiGrigliaPreventivi();
    } catch (const std::exception& e) {
        m_riepilogo = QStringLiteral("Riepilogo");
        if (m_progress)
            m_progress->finish();
        const auto* ex = dynamic_cast<const Exception*>(&e);
        Prompts().message(QStringLiteral("Si è verificato il seguente errore: ") +
                              (ex ? ex->message() : QString::fromUtf8(e.what())),
                          false, false);
        return false;
    }
    return true;
}

void TPreventivoPrenotaz::PrezzaProdotto(Calcolo& c, int listino, TDateTime giorno, int id, int idProdotto,
                                         double base)
{
    const auto aggiungi = [&](double importo) {
        if (Prezzo* p = trova(listino, idProdotto)) {
            p->totale += importo;
            return;
        }
        NuovoPrezzo(listino, id, idProdotto, "PRODOTTI").totale = importo;
    };
    double baseSup = base;
    if (m_mode == TModalitaRicerca::mrPax) {
        aggiungi(0);
        for (const auto& t : m_tipoPax)
            if (t.numPax > 0)
                aggiungi((base - GetRiduzione(listino, base, t.codPax, id)) * t.numPax);
    } else {
        baseSup = GetPrezzoTipoCamera(id, c.codiceTipoCamera);
        aggiungi(baseSup);
    }
    if (c.supplementi <= 0)
        return;
    for (size_t j = 0; j < m_tipoSup.size(); ++j) {
        const int codice = int(j) + 1;
        const double u = GetSupplemento(listino, giorno, baseSup, codice);
        aggiungi(u * m_tipoSup[j]);
        if (m_tipoSup[j] > 0 && Selezionato(listino, idProdotto))
            m_dati.ArrSupplementi.push_back({codice, m_tipoSup[j], Currency::fromDouble(u), giorno});
    }
}

void TPreventivoPrenotaz::PrezzaPacchetto(Calcolo& c, TDateTime giorno, int id, int codlis, int idPacchetto,
                                          double prezzo, TDateTime inizio, TDateTime fine, int giornoStart)
{
    const int t =
        ValoreInt(SQLValueConn(m_db, QStringLiteral("SELECT TOTGIORNI FROM PACCHETTI WHERE ID = :ID"),
                               {{QStringLiteral("ID"), idPacchetto}}));
    const int n = c.notti;
    bool applica;
    if (t == 0)
        applica = true;
    else if (n != t && giornoStart != 0 && t < 7)
        applica = false;
    else if (Giorno(Arrivo) >= Giorno(inizio) && Giorno(Partenza) <= Giorno(fine))
        applica = n % t == 0;
    else if (t < n)
        applica = n % t == 0;
    else
        applica = false;
    if (applica)
        ApplicaPacchetto(c, id, codlis, idPacchetto, prezzo, t, giorno);
}

void TPreventivoPrenotaz::ApplicaPacchetto(Calcolo& c, int id, int codlis, int idPacchetto, double prezzo,
                                           int totGiorni, TDateTime giorno)
{
    const double p = m_mode == TModalitaRicerca::mrPax ? prezzo * c.adulti + prezzo * c.bambini : prezzo;
    if (Prezzo* esistente = trova(codlis, idPacchetto)) {
        if (Giorno(giorno) != Giorno(esistente->dataLimite))
            return;
        esistente->dataLimite = giorno + totGiorni;
        esistente->totale = AggiungiSupplementiPacchetto(codlis, idPacchetto, esistente->totale + p, giorno);
        return;
    }
    Prezzo& nuovo = NuovoPrezzo(codlis, id, idPacchetto, "PACCHETTI");
    nuovo.dataLimite = totGiorni == 0 ? DateOf(Partenza) : giorno + totGiorni;
    nuovo.totale = AggiungiSupplementiPacchetto(codlis, idPacchetto, p, giorno);
}

double TPreventivoPrenotaz::AggiungiSupplementiPacchetto(int listino, int idPacchetto, double totale,
                                                         TDateTime giorno)
{
    Cursor s(
        m_db,
        QStringLiteral(
            "SELECT ID_SUPPLEMENTO, QUANTITA, PREZZO FROM PACCHETTI_SUPPLEMENTI WHERE ID_PACCHETTO = :ID "
            "ORDER BY ID"));
    s.setParam(QStringLiteral("ID"), idPacchetto);
    // Only the chosen package of the chosen list is recorded for the booking: the booking
    // inserts every recorded supplement whose day it meets.
    for (s.open(); !s.eof(); s.next()) {
        const int qta = ValoreInt(s.field(1));
        const double prezzo = ValoreDouble(s.field(2));
        totale += prezzo * qta;
        if (Selezionato(listino, idPacchetto))
            m_dati.ArrSupplementi.push_back(
                {ValoreInt(s.field(0)), qta, Currency::fromDouble(prezzo), giorno});
    }
    return totale;
}

QString TPreventivoPrenotaz::CommentoAddebiti(double totale)
{
    QString testo = QStringLiteral("Elenco addebiti automatici:\n");
    for (const TModelloAddebitiAuto& a : AddebitiAuto) {
        const QString extra =
            SQLValueDefConn(m_db, QStringLiteral("SELECT DESCRIZIONE FROM LSE WHERE CODICE = :C"),
                            {{QStringLiteral("C"), a.Codice}}, QString(), true)
                .toString();
        testo += Format(QStringLiteral("Dal: %s Al: %s Extra: %-20.20s Quantita: %g Prezzo: %m"),
                        {Variant(Data(a.Inizio)), Variant(Data(a.Fine)), Variant(extra), Variant(a.Quantita),
                         Variant(a.Prezzo)},
                        fs()) +
                 u'\n';
    }
    return testo + Format(QStringLiteral("Totale Addebiti Automatici: %m"), {Variant(totale)}, fs());
}

QString TPreventivoPrenotaz::CommentoPacchetto(int idPacchetto)
{
    Cursor c(m_db, QStringLiteral(
                       "SELECT PR.DESCRIZIONE, PR.TRATTAMENTO, PA.DATAINIZIO, PA.DATAFINE, PA.PREZZOFISSO, "
                       "PA.NUMADULTI, PA.NUMBAMBINI, PA.GIORNOSTART, PA.TOTGIORNI FROM PACCHETTI PA "
                       "INNER JOIN PRODOTTI PR ON PA.ID_PRODOTTO = PR.ID WHERE PA.ID = :ID"));
    c.setParam(QStringLiteral("ID"), idPacchetto);
    c.open();
    if (c.eof())
        return {};
    const auto data = [](const Variant& v) {
        return v.isNullOrUnassigned() ? QString() : Data(v.toDateTime());
    };
    QString t = QStringLiteral("Prodotto abbinato: %1\r\nTrattamento: %2\r\nPeriodo validità: %3 a %4 \r\n")
                    .arg(c.field(0).toString(), c.field(1).toString(), data(c.field(2)), data(c.field(3)));
    switch (ValoreInt(c.field(4))) {
    case 0:
        t += QStringLiteral("Tipo prezzo: Prezzo libero");
        break;
    case 1:
        t += QStringLiteral("Tipo prezzo: Prezzo fisso pax - Adulti: %1 Bambini: %2 \r\n")
                 .arg(ValoreInt(c.field(5)))
                 .arg(ValoreInt(c.field(6)));
        break;
    default:
        t += QStringLiteral("Tipo prezzo: Prezzo fisso camera");
        break;
    }
    t += QStringLiteral("\r\n");
    if (const int g = ValoreInt(c.field(7)); g >= 1 && g <= 7)
        t += QStringLiteral("Giorno inizio: %1\r\n").arg(fs().LongDayNames.value(g % 7));
    t += QStringLiteral("Totale giorni Pacc.: %1\r\n").arg(ValoreInt(c.field(8)));
    Cursor s(
        m_db,
        QStringLiteral(
            "SELECT S.DESCRIZIONE, PS.QUANTITA, PS.PREZZO FROM PACCHETTI_SUPPLEMENTI PS "
            "LEFT JOIN SUP S ON S.CODICE = PS.ID_SUPPLEMENTO WHERE PS.ID_PACCHETTO = :ID ORDER BY PS.ID"));
    s.setParam(QStringLiteral("ID"), idPacchetto);
    s.open();
    if (!s.eof())
        t += QStringLiteral("\r\nElenco supplementi: \r\n");
    for (; !s.eof(); s.next())
        t += QStringLiteral("Descrizione: %1\r\nQuantità: %2 Prezzo: %3\r\n")
                 .arg(s.field(0).toString())
                 .arg(ValoreInt(s.field(1)))
                 .arg(Soldi(ValoreDouble(s.field(2))));
    return t;
}

void TPreventivoPrenotaz::RiempiGrigliaPreventivi()
{
    m_righe.clear();
    const int passo = ColonneGruppo();
    for (const Listino& l : m_preventivi) {
        std::vector<const Prezzo*> items;
        for (const Prezzo& p : m_prezzi)
            if (p.idListino == l.codice)
                items.push_back(&p);
        if (items.empty())
            continue;
        std::vector<Cella> riga(m_colonne.size());
        riga[0].testo = QString::number(l.codice);
        riga[1].testo = l.descrizione;
        for (const Prezzo* p : items) {
            size_t col = 2;
            while (col < m_colonne.size() && m_colonne[col].tag != p->codItem)
                col += size_t(passo);
            if (col >= m_colonne.size())
                continue;
            riga[col].testo = p->descItem;
            riga[col + 1].testo = Importo(p->totale);
            if (m_usaPacchetto) {
                riga[col].commento = CommentoPacchetto(p->codItem);
            } else {
                riga[col].commento =
                    QStringLiteral("Trattamento: ") +
                    SQLValueDefConn(m_db, QStringLiteral("SELECT TRATTAMENTO FROM PRODOTTI WHERE ID = :ID"),
                                    {{QStringLiteral("ID"), p->codItem}}, QString(), true)
                        .toString();
                riga[col + 2].testo = Importo(p->totaleGG);
                riga[col + 2].item = p->codItem;
            }
            if (p->totAddAuto > 0)
                riga[col + 1].commento = CommentoAddebiti(p->totAddAuto);
            riga[col].item = p->codItem;
            riga[col + 1].item = p->codItem;
        }
        m_righe.push_back(std::move(riga));
    }
    // A group whose total is 0 in every list is hidden.
    for (size_t col = 2; col + size_t(passo) <= m_colonne.size(); col += size_t(passo)) {
        if (m_colonne[col].tag == 0)
            continue;
        bool zero = true;
        for (const auto& riga : m_righe)
            if (const Prezzo* p = TrovaPrezzo(riga[0].testo.toInt(), m_colonne[col].tag); p && p->totale != 0)
                zero = false;
        for (int k = 0; k < passo; ++k)
            m_colonne[col + size_t(k)].nascosta = zero;
    }
}

void TPreventivoPrenotaz::ModificaAddebitiAuto(IEditorAddebitiPreventivo& editor)
{
    TArrAddebitiAuto copia = AddebitiAuto;
    if (editor.Modifica(Arrivo, Partenza, copia))
        AddebitiAuto = std::move(copia);
    CalcolaPreventivo(true);
}

bool TPreventivoPrenotaz::CreaPreventivo(int riga, int colonna)
{
    const auto rifiuta = [this](const QString& messaggio) {
        m_canClose = false;
        throw Exception(messaggio);
    };
    if ((riga == 1 && colonna == 0) || riga < 1 || riga > int(m_righe.size()) || colonna < 0 ||
        colonna >= int(m_colonne.size())) {
        m_selezionata = false;
        rifiuta(QStringLiteral(
            "Impossibile recuperare il listino e il prodotto/pacchetto, selezionare una cella della griglia "
            "preventivi!"));
    }
    const Cella& cella = m_righe[size_t(riga - 1)][size_t(colonna)];
    if (cella.item == 0)
        rifiuta(
            m_usaPacchetto
                ? QStringLiteral(
                      "Impossibile recuperare il pacchetto!\nSelezionare un pacchetto valorizzato\n"
                      "(cella indicante il pacchetto o l'importo)")
                : QStringLiteral("Impossibile recuperare il prodotto!\nSelezionare un prodotto valorizzato\n"
                                 "(cella indicante il prodotto o l'importo)"));
    if (Cognome.trimmed().isEmpty())
        rifiuta(QStringLiteral("Impossibile generare prenotazione, inserire il cognome!"));

    TDatiPrenotazione d;
    d.ArrPax = m_dati.ArrPax;
    d.DataInizio = Arrivo;
    d.DataFine = Partenza;
    d.Cognome = Cognome;
    d.Nome = Nome;
    d.Email = Email;
    if (m_cameraAbilitata && !m_usaPacchetto && TipoCameraScelto >= 0 &&
        TipoCameraScelto < int(TipiCamera.size()))
        d.TipoCamera = TipiCamera[size_t(TipoCameraScelto)].codice;
    const SqlParamMap id{{QStringLiteral("ID"), cella.item}};
    d.Trattamento =
        SQLValueDefConn(m_db,
                        m_usaPacchetto
                            ? QStringLiteral("SELECT PR.TRATTAMENTO FROM PACCHETTI PA INNER JOIN PRODOTTI PR "
                                             "ON PA.ID_PRODOTTO = PR.ID WHERE PA.ID = :ID")
                            : QStringLiteral("SELECT TRATTAMENTO FROM PRODOTTI WHERE ID = :ID"),
                        id, QString(), true)
            .toString();
    if (d.Trattamento.trimmed().isEmpty())
        rifiuta(QStringLiteral("Impossibile recuperare il tipo di trattamento."));
    d.Listino = m_righe[size_t(riga - 1)][0].testo.toInt();
    if (m_usaPacchetto) {
        d.IDPacchetto = cella.item;
        d.IDProdotto = ValoreInt(
            SQLValueConn(m_db, QStringLiteral("SELECT ID_PRODOTTO FROM PACCHETTI WHERE ID = :ID"), id));
    } else {
        d.IDProdotto = cella.item;
    }
    for (size_t i = 0; i < d.ArrPax.size() && i < Pax.size(); ++i)
        d.ArrPax[i].Quantita = Pax[i].numero;
    const double sconto = LeggiSconto(Sconto);
    d.Sconto = sconto > 0 ? Currency::fromDouble(sconto) : Currency();
    m_dati = std::move(d);

    m_selezionata = true;
    const bool calcolato = CalcolaPreventivo(false);
    m_selezionata = false;
    if (!calcolato)
        return false;

    if (m_usaPacchetto && m_mode == TModalitaRicerca::mrCam) {
        const int adulti = ValoreInt(
            SQLValueConn(m_db, QStringLiteral("SELECT NUMADULTI FROM PACCHETTI WHERE ID = :ID"), id));
        const int bambini = ValoreInt(
            SQLValueConn(m_db, QStringLiteral("SELECT NUMBAMBINI FROM PACCHETTI WHERE ID = :ID"), id));
        for (size_t i = 0; i < m_dati.ArrPax.size() && i < Pax.size(); ++i)
            if (Pax[i].tipo.Predefinito)
                m_dati.ArrPax[i].Quantita = Pax[i].tipo.Tipo == TTipoTipoPax::ttpAdulti ? adulti : bambini;
    }
    m_buttonClicked = TButtonClicked::bcCreate;
    return true;
}

bool TPreventivoPrenotaz::CanClose()
{
    const bool ok = m_canClose;
    m_canClose = true;
    return ok;
}

} // namespace variz
