#include "hotel/frontoffice/operations/posting.h"
#include "hotel/frontoffice/operations/postingvalori.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/field.h"
#include "common/db/memorydataset.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/agenziaaddebito.h"
#include "hotel/frontoffice/operations/postingaddebito.h"
#include "hotel/frontoffice/operations/postingprenotazione.h"
#include "hotel/frontoffice/operations/tassaposting.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <vector>

namespace variz {

TPostingImpostazioni TPostingImpostazioni::FromParametriAzienda(const TParametriAzienda& parametri,
                                                                const QString& utente)
{
    TPostingImpostazioni imp;
    imp.addebitoZeroAbilitato = parametri.Postazione().GetBoolParam(QStringLiteral("H_AddebitoZeroAbilitato"), false);
    imp.centriRicavo = parametri.GetBoolParam(QStringLiteral("H_CentriRicavo"), false);
    imp.calcRettaUltimaChius = parametri.GetBoolParam(QStringLiteral("H_CalcRettaUltimaChius"), false);
    imp.tentativiSQL = parametri.TentativiSQL();
    imp.settore = parametri.Postazione().GetIntParam(QStringLiteral("HR_Settore"), -1);
    imp.magazzinoScarico = parametri.Postazione().GetIntParam(QStringLiteral("HR_MagScarico"), -1);
    imp.catMerc = parametri.GetIntParam(QStringLiteral("HR_CatMerc"), 0);
    imp.azienda = parametri.p_Azienda;
    imp.postazione = parametri.Postazione().p_Host;
    imp.utente = utente;
    imp.tassa = TTassaSoggiornoSettings::FromParametri(parametri);
    return imp;
}

TPostingImpostazioni TPostingImpostazioni::FromParametri(const TParametri& parametri)
{
    const TParametriAzienda* azienda = parametri.Context().azienda;
    if (!azienda)
        throw Exception(QStringLiteral("Impostazioni dell'azienda non caricate: addebito rette non eseguito."));
    TPostingImpostazioni imp = FromParametriAzienda(*azienda, parametri.Context().utente);
    imp.hotelEnabled = parametri.hotel_enabled;
    return imp;
}

TAddebitaPensione::Esito addebita_pensione(TdmHotel& dm, bool silenzioso, DataSet* simulazione, int codPre,
                                           ProgressReporter* progress)
{
    const TParametri* parametri = Parametri();
    if (!parametri)
        throw Exception(QStringLiteral("Impostazioni non caricate: addebito rette non eseguito."));
    TAddebitaPensione::Opzioni opz;
    opz.silenzioso = silenzioso;
    opz.simulazione = simulazione;
    opz.codPre = codPre;
    opz.progress = progress;
    return TAddebitaPensione(dm, TPostingImpostazioni::FromParametri(*parametri)).addebita_pensione(opz);
}

namespace {

// A rate line of a reservation in house, as the posting reads it.
struct RigaRetta
{
    int id = 0;
    int codPre = 0;
    TDateTime dal = 0;
    TDateTime al = 0;
    QString tratt;
    int pax = 0;
    Currency retta;
    bool pacchetto = false;
    Variant idProdotto;
    Variant idListino;
    Variant agenzia;
    int tipoCredito = 0;
};

Variant dataVar(TDateTime d)
{
    return Variant::fromDateTime(DateOf(d));
}

} // namespace

// The state of one run.
struct TAddebitaPensione::Run
{
    TdmHotel& dm;
    const TPostingImpostazioni& imp;
    const Opzioni& opz;
    TDateTime oggi;
    std::unique_ptr<TTassaPosting> tassa;
    std::optional<TDateTime> inizioChiusura;
    int addebiti = 0;

    Connection& conn() { return dm.DBAzienda(); }

    std::vector<RigaRetta> righe(Transaction& tr)
    {
        QStringList sql{
            QStringLiteral("SELECT D.ID, D.CODPRE, D.DAL, D.AL, D.TRATT, COALESCE(D.ADULTI1, 0) + COALESCE(D.BAMBINI1, 0),"),
            QStringLiteral("  D.RETTA, D.PACCHETTO, D.ID_PRODOTTO, D.ID_LISTINO, D1.AGENZIA, D1.TIPOCREDITO"),
            QStringLiteral("FROM DETTPREN D JOIN PRENOTAZ D1 ON D1.CODICE = D.CODPRE"),
            QStringLiteral("WHERE (D1.PRES = 'S')"),
            QStringLiteral("AND   (D1.CTANTICIP = ' ')")};
        if (opz.codPre != 0)
            sql << QStringLiteral("AND   (D1.CODICE = :CODICE)");
        else
            sql << QStringLiteral("AND   (D1.ARRIVO <= :TODAY) AND (D1.PARTENZA >= :TODAY)");
        // A reservation's rows together: they are posted and committed as one.
        sql << QStringLiteral("ORDER BY D.CODPRE, D.DAL, D.ID");
        Cursor cur(conn(), sql.join(u'\n'), &tr);
        if (opz.codPre != 0)
            cur.setParam(QStringLiteral("CODICE"), opz.codPre);
        else
            cur.setParam(QStringLiteral("TODAY"), dataVar(oggi));
        std::vector<RigaRetta> out;
        for (cur.open(); !cur.eof(); cur.next()) {
            RigaRetta r;
            r.id = intOrZero(cur.field(0));
            r.codPre = intOrZero(cur.field(1));
            r.dal = DateOf(cur.field(2).toDateTime());
            r.al = DateOf(cur.field(3).toDateTime());
            r.tratt = cur.field(4).toString().trimmed();
            r.pax = intOrZero(cur.field(5));
            r.retta = currencyOrZero(cur.field(6));
            r.pacchetto = cur.field(7).toString().trimmed() == u"S";
            r.idProdotto = cur.field(8);
            r.idListino = cur.field(9);
            r.agenzia = cur.field(10);
            r.tipoCredito = intOrZero(cur.field(11));
            out.push_back(r);
        }
        return out;
    }

    // The distinct days already charged for the line's board, product and list in a range.
    // Null product or list match null (a plain "=" would never match and charge again).
    int giorniAddebitati(Transaction& tr, const RigaRetta& r, TDateTime dal, TDateTime al)
    {
        Cursor cur(conn(), QStringLiteral(
            "SELECT COUNT(DISTINCT DATA) FROM ADDEBITI WHERE (CODPRE = :CODPRE) AND (DATA BETWEEN :DAL AND :AL)\n"
            "  AND (TRATT = :TRATT) AND (ID_PRODOTTO IS NOT DISTINCT FROM :ID_PRODOTTO)\n"
            "  AND (CODICELISTINO IS NOT DISTINCT FROM :CODICELISTINO)"), &tr);
        cur.setParam(QStringLiteral("CODPRE"), r.codPre);
        cur.setParam(QStringLiteral("DAL"), dataVar(dal));
        cur.setParam(QStringLiteral("AL"), dataVar(al));
        cur.setParam(QStringLiteral("TRATT"), r.tratt);
        cur.setParam(QStringLiteral("ID_PRODOTTO"), r.idProdotto);
        cur.setParam(QStringLiteral("CODICELISTINO"), r.idListino);
        cur.open();
        return intOrZero(cur.field(0));
    }

    int camera(Transaction& tr, int codPre, TDateTime giorno)
    {
        Cursor cur(conn(), QStringLiteral(
            "SELECT CODCAM, ARRIVO, PARTENZA FROM CAMPRE WHERE CODPRE = :CODPRE ORDER BY ARRIVO, CODCAM"), &tr);
        cur.setParam(QStringLiteral("CODPRE"), codPre);
        int ultima = 0;
        for (cur.open(); !cur.eof(); cur.next()) {
            ultima = intOrZero(cur.field(0));
            const TDateTime arrivo = DateOf(cur.field(1).toDateTime());
            const bool senzaPartenza = cur.isNull(2);
            if (arrivo <= giorno && (senzaPartenza || giorno <= DateOf(cur.field(2).toDateTime())))
                return ultima;
        }
        return ultima;
    }

    QString siglaProdotto(Transaction& tr, const Variant& idProdotto)
    {
        if (idProdotto.isNullOrUnassigned())
            return {};
        Cursor cur(conn(), QStringLiteral("SELECT SIGLA FROM PRODOTTI WHERE ID = :ID"), &tr);
        cur.setParam(QStringLiteral("ID"), idProdotto);
        cur.open();
        return cur.eof() ? QString() : cur.field(0).toString().trimmed();
    }

    int centroRicavo(Transaction& tr, const TPostingPrenotazione& p)
    {
        if (!imp.centriRicavo)
            return 0;
        Cursor cur(conn(), QStringLiteral("SELECT IDCENTRORICAVO FROM DESCLIST WHERE CODICE = :CODLIS"), &tr);
        cur.setParam(QStringLiteral("CODLIS"), p.listino);
        cur.open();
        return cur.eof() ? 0 : intOrZero(cur.field(0));
    }

    static void canali(TPostingAddebito& a, const TPostingPrenotazione& p)
    {
        if (p.canaleVendita > 0)
            a.set(QStringLiteral("IDCANALEVENDITA"), p.canaleVendita);
        if (p.segmentoMercato > 0)
            a.set(QStringLiteral("IDSEGMERCATO"), p.segmentoMercato);
    }

    void retta(Transaction& tr, TPostingScrittura& out, const RigaRetta& r, const TPostingPrenotazione& p,
               TDateTime giorno, int cam, int codAg, int centro)
    {
        TPostingAddebito a;
        a.set(QStringLiteral("CODPRE"), r.codPre);
        a.set(QStringLiteral("DATA"), dataVar(giorno));
        a.set(QStringLiteral("TRATT"), r.tratt);
        a.set(QStringLiteral("CODVOCE"), 1);
        const bool zero = imp.addebitoZeroAbilitato && r.pax == 0 && r.tratt != u"AP";
        a.set(QStringLiteral("IMPORTO"), zero ? Currency() : r.retta);
        a.set(QStringLiteral("CODCAM"), cam);
        a.set(QStringLiteral("CODAG"), codAg);
        if (r.pacchetto)
            a.set(QStringLiteral("DATAFINEPACCHETTO"), dataVar(r.al));
        a.set(QStringLiteral("NOTE"), QStringLiteral("%1 %2 %3 pax")
                                          .arg(r.pacchetto ? QStringLiteral("Pacch.") : QStringLiteral("Retta"),
                                               siglaProdotto(tr, r.idProdotto))
                                          .arg(r.pax)
                                          .left(18));
        a.set(QStringLiteral("PAX"), r.pax);
        canali(a, p);
        a.set(QStringLiteral("CODICELISTINO"), r.idListino);
        if (imp.centriRicavo && centro > 0)
            a.set(QStringLiteral("IDCENTRORICAVO"), centro);
        a.set(QStringLiteral("ID_PRODOTTO"), r.idProdotto);
        out.scrivi(a);
    }

    void extraAutomatici(Transaction& tr, TPostingScrittura& out, const RigaRetta& r, const TPostingPrenotazione& p,
                         TDateTime giorno, int cam, int codAg)
    {
        struct Extra
        {
            TDateTime dal, al;
            int codExtra;
            double quant;
            Currency prezzo;
            Variant voce, subVoc, centro;
        };
        std::vector<Extra> extra;
        {
            Cursor cur(conn(), QStringLiteral(
                "SELECT A.DAL, A.AL, A.CODEXTRA, A.QUANT, A.PREZZO, L.VOCEADD, L.IDSUBVOC, L.IDCENTRORICAVO\n"
                "FROM ADDAUTO A JOIN LSE L ON L.CODICE = A.CODEXTRA\n"
                "WHERE A.CODPRE = :CODPRE AND CAST(:GIORNO AS DATE) BETWEEN A.DAL AND A.AL ORDER BY A.ID"), &tr);
            cur.setParam(QStringLiteral("CODPRE"), r.codPre);
            cur.setParam(QStringLiteral("GIORNO"), dataVar(giorno));
            for (cur.open(); !cur.eof(); cur.next())
                extra.push_back({DateOf(cur.field(0).toDateTime()), DateOf(cur.field(1).toDateTime()),
                                 intOrZero(cur.field(2)), doubleOrZero(cur.field(3)), currencyOrZero(cur.field(4)),
                                 cur.field(5), cur.field(6), cur.field(7)});
        }
        for (const Extra& e : extra) {
            // A package charges the extra for all its remaining days at once.
            int giorni = 1;
            if (r.pacchetto && e.dal != e.al)
                giorni = std::max(1, int(r.al - giorno));
            const double quant = e.quant * giorni;
            TPostingAddebito a;
            a.set(QStringLiteral("CODPRE"), r.codPre);
            a.set(QStringLiteral("DATA"), dataVar(giorno));
            a.set(QStringLiteral("CODVOCE"), e.voce);
            if (intOrZero(e.subVoc) > 0)
                a.set(QStringLiteral("IDSUBVOC"), e.subVoc);
            if (intOrZero(e.centro) > 0)
                a.set(QStringLiteral("IDCENTRORICAVO"), e.centro);
            a.set(QStringLiteral("CODEXTRA"), e.codExtra);
            a.set(QStringLiteral("QUANT"), quant);
            a.set(QStringLiteral("IMPORTO"), e.prezzo.mulDouble(quant));
            a.set(QStringLiteral("CODCAM"), cam);
            a.set(QStringLiteral("CODAG"), get_codag_addebito(conn(), p.tipoCredito, p.listino, intOrZero(e.voce), codAg, &tr));
            a.set(QStringLiteral("NOTE"), QStringLiteral("Addebito autom."));
            canali(a, p);
            out.scrivi(a);
        }
    }

    bool esisteAddebito(Transaction& tr, const RigaRetta& r, TDateTime giorno)
    {
        return giorniAddebitati(tr, r, giorno, giorno) > 0;
    }

    // Posts the missing days of one rate line.
    void rigaRetta(Transaction& tr, TPostingScrittura& out, const RigaRetta& r, TPostingPrenotazione& p, bool& caricata)
    {
        if (r.tratt.isEmpty())
            return;
        const int codAg = (!r.agenzia.isNullOrUnassigned() && r.tipoCredito != 0) ? r.agenzia.toInt() : 0;
        TDateTime primo = inizioChiusura ? *inizioChiusura : r.dal;

        // Skip with one count the days charged up to yesterday.
        const TDateTime ieri = oggi - 1;
        if (ieri > primo) {
            const TDateTime sup = ieri < r.al ? ieri : r.al - 1;
            if (sup >= primo && giorniAddebitati(tr, r, primo, sup) == int(sup - primo) + 1)
                primo = sup + 1;
        }
        const TDateTime ultimo = opz.codPre != 0 ? r.al : oggi;
        for (TDateTime giorno = primo; giorno <= ultimo && giorno < r.al; giorno += 1) {
            if (esisteAddebito(tr, r, giorno)) {
                if (r.pacchetto)
                    return;
                continue;
            }
            if (!caricata) {
                if (!p.carica(conn(), &tr, r.codPre))
                    return;
                caricata = true;
            }
            if (tassa)
                tassa->carica(conn(), &tr, r.codPre);
            if (p.contoChiuso)
                return;
            const int centro = centroRicavo(tr, p);
            const int cam = camera(tr, r.codPre, giorno);
            retta(tr, out, r, p, giorno, cam, codAg, centro);
            if (tassa)
                tassa->addebitaGiorno(conn(), &tr, out, giorno, r.id, r.pacchetto, p, cam);
            extraAutomatici(tr, out, r, p, giorno, cam, codAg);
            if (r.pacchetto)
                return;
        }
    }

    QStringList contiAperti()
    {
        Transaction tr(conn());
        tr.setReadOnly(true);
        tr.start();
        Cursor cur(conn(), QStringLiteral(
            "SELECT TRIM(COALESCE(C.COGNOME, '') || ' ' || COALESCE(C.NOME, '')), D1.ARRIVO, D1.PARTENZA\n"
            "FROM DETTPREN D JOIN PRENOTAZ D1 ON D1.CODICE = D.CODPRE LEFT JOIN CLIENTI C ON C.CODICE = D1.CODCLI\n"
            "WHERE (D1.PRES = 'S')\n"
            "AND   (D1.CTANTICIP = ' ')\n"
            "AND   (D1.ARRIVO <= :TODAY)\n"
            "AND   (D1.PARTENZA < :TODAY)\n"
            "AND   (COALESCE(TRIM(D1.TIPODOC), '') = '')\n"
            "ORDER BY D.CODPRE, D.DAL, D.ID"), &tr);
        cur.setParam(QStringLiteral("TODAY"), dataVar(oggi));
        QStringList righe;
        const TFormatSettings fs;
        for (cur.open(); !cur.eof(); cur.next())
            righe << QStringLiteral("Conto di %1 con arrivo il %2 e partenza il %3.")
                         .arg(cur.field(0).toString().trimmed(),
                              FormatDateTime(fs.ShortDateFormat, cur.field(1).toDateTime(), fs),
                              FormatDateTime(fs.ShortDateFormat, cur.field(2).toDateTime(), fs));
        tr.commit();
        return righe;
    }
};

void TAddebitaPensione::CampiSimulazione(MemoryDataSet& ds)
{
    const struct
    {
        const char* nome;
        FieldType tipo;
        int size;
    } campi[] = {
        {"CODPRE", FieldType::Integer, 0},         {"DATA", FieldType::Date, 0},
        {"TRATT", FieldType::String, 2},           {"CODVOCE", FieldType::Integer, 0},
        {"IDSUBVOC", FieldType::Integer, 0},       {"CODEXTRA", FieldType::Integer, 0},
        {"QUANT", FieldType::Float, 0},            {"IMPORTO", FieldType::Currency, 0},
        {"CODCAM", FieldType::Integer, 0},         {"CODAG", FieldType::Integer, 0},
        {"DATAFINEPACCHETTO", FieldType::Date, 0}, {"NOTE", FieldType::String, 18},
        {"PAX", FieldType::Integer, 0},            {"IDCANALEVENDITA", FieldType::Integer, 0},
        {"IDSEGMERCATO", FieldType::Integer, 0},   {"CODICELISTINO", FieldType::Integer, 0},
        {"IDCENTRORICAVO", FieldType::Integer, 0}, {"ID_PRODOTTO", FieldType::Integer, 0},
    };
    for (const auto& c : campi)
        ds.addField(QString::fromLatin1(c.nome), c.tipo, c.size);
}

TAddebitaPensione::TAddebitaPensione(TdmHotel& dm, TPostingImpostazioni impostazioni)
    : m_dm(dm), m_imp(std::move(impostazioni))
{
}

TAddebitaPensione::Esito TAddebitaPensione::addebita_pensione(const Opzioni& opzioni)
{
    Esito esito;
    if (!m_imp.hotelEnabled)
        return esito;
    Connection* config = m_dm.DBConfig();
    if (!config)
        throw Exception(QStringLiteral("Database di configurazione non disponibile: addebito rette non eseguito."));

    Run run{m_dm, m_imp, opzioni, DateOf(opzioni.oggi.value_or(Date())), nullptr, std::nullopt, 0};
    ProgressReporter* progress = opzioni.progress;
    struct ProgressEnd
    {
        ProgressReporter* p;
        ~ProgressEnd()
        {
            if (p)
                p->finish();
        }
    } progressEnd{progress};
    if (progress)
        progress->start(QStringLiteral("Operazione in corso"), 0);

    const int tentativi = m_imp.tentativiSQL;
    TPostingLock lock(*config, m_imp.azienda, m_imp.postazione, [tentativi] { return tentativi; });
    if (!lock.Acquire(progress, opzioni.attesa)) {
        esito.annullato = true;
        return esito;
    }
    if (progress)
        progress->step(0, QStringLiteral("Controllo addebiti automatici in corso"));

    Connection& conn = m_dm.DBAzienda();
    const bool simulazione = opzioni.simulazione != nullptr;
    if (m_imp.tassa)
        run.tassa = std::make_unique<TTassaPosting>(
            *m_imp.tassa,
            m_imp.voceTassa.value_or(TTassaPosting::VoceTassa::DelModulo(m_dm)),
            simulazione, run.oggi);

    std::vector<RigaRetta> righe;
    {
        Transaction tr(conn);
        tr.setReadOnly(true);
        tr.start();
        righe = run.righe(tr);
        if (m_imp.calcRettaUltimaChius) {
            Cursor cur(conn, QStringLiteral("SELECT MAX(DATA) FROM TOTGIORN WHERE DEFINITIVA = 'S'"), &tr);
            cur.open();
            const TDateTime inizio = cur.isNull(0) ? run.oggi : DateOf(cur.field(0).toDateTime()) + 1;
            run.inizioChiusura = std::min(inizio, run.oggi);
        }
        tr.commit();
    }
    if (progress)
        progress->start(QStringLiteral("Operazione in corso"), int(righe.size()));

    int passo = 0;
    for (size_t i = 0; i < righe.size();) {
        const int codPre = righe[i].codPre;
        Transaction tr(conn);
        tr.start();
        std::unique_ptr<TPostingScrittura> out =
            simulazione ? std::make_unique<TPostingScrittura>(*opzioni.simulazione)
                        : std::make_unique<TPostingScrittura>(
                              conn, tr, TPostingScrittura::Regole{m_imp.utente, m_imp.settore, m_imp.magazzinoScarico, m_imp.catMerc});
        TPostingPrenotazione prenotazione;
        bool caricata = false;
        for (; i < righe.size() && righe[i].codPre == codPre; ++i) {
            if (progress) {
                progress->step(++passo, QStringLiteral("Controllo addebiti automatici in corso (Cod.Pren. %1)").arg(codPre));
                if (QCoreApplication::instance())
                    QCoreApplication::processEvents();
            }
            run.rigaRetta(tr, *out, righe[i], prenotazione, caricata);
        }
        if (opzioni.dopoPrenotazione)
            opzioni.dopoPrenotazione(codPre);
        // A simulation reads only: its transaction writes nothing and ends without a trace.
        if (simulazione)
            tr.rollback();
        else
            tr.commit();
        esito.addebiti += out->scritti();
    }
    if (run.tassa)
        run.tassa->svuota();

    if (!opzioni.silenzioso) {
        esito.contiAperti = run.contiAperti();
        if (!esito.contiAperti.isEmpty())
            Messaggio(TitoloContiAperti() + u'\n' + IntestazioneContiAperti() + u'\n' + esito.contiAperti.join(u'\n'));
    }
    lock.Release();
    return esito;
}

} // namespace variz
