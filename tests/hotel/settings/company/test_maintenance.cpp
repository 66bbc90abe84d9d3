// The company maintenance: resets and purges on a company and a configuration database, with
// the data modules' own resets replaced by fakes that write in the maintenance's transaction.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/company/aziendamaintenance.h"
#include "hotel/settings/company/aziendamaintenanceservices.h"
#include "hotel/settings/company/dailyresetstep.h"
#include "hotel/settings/company/hotelarchiveresets.h"
#include "hotel/settings/company/registerhostlink.h"
#include "hotel/settings/company/companyfixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct Journal
{
    QStringList calls;
    QString failAt;               // the call that raises
    std::function<void()> onPrepare;
    bool prepareAnswer = true;
};

void mark(Transaction& tr, const QString& what)
{
    // A row that exists only if the maintenance's transaction commits.
    Statement st(tr.connection(), "INSERT INTO ODS (TESTO, FLAGSTATO) VALUES (?, 9)", &tr);
    st.setParams({what});
    st.execute();
}

class FakeHotelResets : public THotelArchiveResets
{
public:
    explicit FakeHotelResets(Journal& j) : m_j(j) {}
    void azzera_prenotazioni(Transaction& tr, int anno) override { call(tr, "prenotazioni", anno); }
    void azzera_schedine(Transaction& tr, int anno) override { call(tr, "schedine", anno); }
    void azzera_contab(Transaction& tr, int anno) override { call(tr, "contab", anno); }

private:
    void call(Transaction& tr, const QString& what, int anno)
    {
        const QString c = what + ' ' + QString::number(anno);
        m_j.calls << c;
        if (m_j.failAt == what)
            throw Exception("errore in " + what);
        mark(tr, c);
    }
    Journal& m_j;
};

class FakeDailyStep : public TDailyResetStep
{
public:
    FakeDailyStep(Journal& j, QString name) : m_j(j), m_name(std::move(name)) {}
    bool Prepare() override
    {
        m_j.calls << "prepare " + m_name;
        if (m_j.onPrepare)
            m_j.onPrepare();
        return m_j.prepareAnswer;
    }
    void Run(Transaction& company, Transaction&) override
    {
        m_j.calls << "run " + m_name;
        if (m_j.failAt == m_name)
            throw Exception("errore in " + m_name);
        mark(company, m_name);
    }

private:
    Journal& m_j;
    QString m_name;
};

class FakeLink : public TRegisterHostLink
{
public:
    explicit FakeLink(Journal& j) : m_j(j) {}
    void Connect(const QString& host, int port) override { m_j.calls << QString("connect %1:%2").arg(host).arg(port); }
    void SendKill() override
    {
        m_j.calls << "kill";
        if (m_j.failAt == "kill")
            throw Exception("nessuna risposta");
    }
    void Disconnect() override { m_j.calls << "disconnect"; }

private:
    Journal& m_j;
};

class RecordingProgress : public ProgressReporter
{
public:
    void start(const QString&, int maximum) override { events << QString("start %1").arg(maximum); }
    void step(int position, const QString&) override { events << QString("step %1").arg(position); }
    void finish() override { events << "finish"; }
    QStringList events;
};

class MaintenanceTest : public variz::test::CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        TAziendaMaintenanceServices s;
        s.hotelResets = [this] { return std::make_unique<FakeHotelResets>(journal); };
        s.restaurantDailyReset = [this] { return std::make_unique<FakeDailyStep>(journal, "rist"); };
        s.accountsDailyReset = [this] { return std::make_unique<FakeDailyStep>(journal, "mini"); };
        s.registerHostLink = [this] { return std::make_unique<FakeLink>(journal); };
        s.customersDeleted = [this] { ++boardRefreshes; };
        SetAziendaMaintenanceServices(s);
        execConfig("UPDATE OR INSERT INTO AZIENDE (NOME) VALUES ('AZIENDA') MATCHING (NOME)");
        for (const char* key : {"H_ProssimoPS", "H_ProssimoC59", "H_ProssimaRigaC60", "H_PresentiC59",
                                "H_ProssimoDT", "R_ProssimaComanda", "H_ProssimaFT"})
            execConfig("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) VALUES ('AZIENDA', ?, '57')",
                       {QString::fromLatin1(key)});
    }
    void TearDown() override
    {
        SetAziendaMaintenanceServices({});
        CompanyFixture::TearDown();
    }

    void execOn(Connection& c, const QString& sql, const std::vector<Variant>& params = {})
    {
        Statement st(c, sql);
        st.setParams(params);
        st.execute();
    }
    void exec(const QString& sql, const std::vector<Variant>& params = {}) { execOn(conn(), sql, params); }
    void execConfig(const QString& sql, const std::vector<Variant>& params = {}) { execOn(config(), sql, params); }
    QString counter(const char* key)
    {
        return config().selectValue("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
                                    "AND ID_PARAMETRO = ? AND ID_POSTAZIONE IS NULL",
                                    {QString::fromLatin1(key)}).toString();
    }
    int count(const QString& sql, const std::vector<Variant>& params = {})
    {
        return conn().selectValue(sql, params).toInt();
    }
    QStringList heldLocks()
    {
        QStringList held;
        Cursor c(config(), "SELECT ID_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO LIKE 'Lock%' "
                           "AND VAL_PARAMETRO IS NOT NULL AND VAL_PARAMETRO <> '' ORDER BY 1");
        for (c.open(); !c.eof(); c.next())
            held << c.field(0).toString();
        return held;
    }
    // The company store read from the configuration database, with these settings.
    TAziendaMaintenance maintenance(const TParamList& company = {}, const TParamList& workstation = {})
    {
        for (int i = 0; i < company.Count(); ++i)
            execConfig("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) VALUES ('AZIENDA', ?, ?)",
                       {company.KeyAt(i), company.ValueAt(i)});
        for (int i = 0; i < workstation.Count(); ++i)
            execConfig("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                       "VALUES ('AZIENDA', 'POSTAZIONE1', ?, ?)",
                       {workstation.KeyAt(i), workstation.ValueAt(i)});
        TParametriAzienda::Options options;
        options.postazione = "POSTAZIONE1";
        options.allowEmpty = true;
        store = std::make_unique<TParametriAzienda>("AZIENDA", config(), options);
        return TAziendaMaintenance(makeAzienda());
    }
    static QString lockMessage()
    {
        return "Funzione temporaneamente non disponibile in quanto in uso da altro utente: attendere che "
               "l'altro utente abbia terminato l'operazione e riprovare.";
    }
    // A live session of another workstation, as lock owner text.
    QString otherOwner()
    {
        other = newConnection();
        return QString("PC-ALTRO|%1").arg(other->attachmentId());
    }

    Journal journal;
    int boardRefreshes = 0;
    std::unique_ptr<Connection> other;
    RecordingProgress progress;
};

TEST_F(MaintenanceTest, YearlyResetRunsEverythingInOneGoAndReleasesTheLocks)
{
    auto m = maintenance();
    const int a = addSeries("FT", "F", 120);
    const int b = addSeries("RF", "R", 33);
    ASSERT_TRUE(m.Azzera_Annuale(&progress, 2021));
    EXPECT_EQ(journal.calls, (QStringList{"prenotazioni 2021", "schedine 2021", "contab 2021"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODS WHERE FLAGSTATO = 9"), 3);
    EXPECT_EQ(prossimo(a), 1);
    EXPECT_EQ(prossimo(b), 1);
    EXPECT_EQ(conn().selectValue("SELECT ULTIMADATA FROM SEZIONALI WHERE ID = ?", {a}).toDateTime(), Date());
    EXPECT_EQ(counter("H_ProssimoPS"), "1");
    EXPECT_EQ(counter("H_ProssimoC59"), "1");
    EXPECT_EQ(counter("H_ProssimaRigaC60"), "1");
    EXPECT_EQ(counter("H_PresentiC59"), "0");
    EXPECT_EQ(counter("H_ProssimoDT"), "1");
    EXPECT_EQ(counter("H_ProssimaFT"), "57");
    EXPECT_TRUE(lockedBy(a).isEmpty());
    EXPECT_TRUE(lockedBy(b).isEmpty());
    EXPECT_TRUE(heldLocks().isEmpty());
    EXPECT_EQ(progress.events, (QStringList{"start 4", "step 1", "step 2", "step 3", "step 4", "finish"}));
}

TEST_F(MaintenanceTest, AFailureLeavesBothDatabasesAsTheyWere)
{
    auto m = maintenance();
    const int a = addSeries("FT", "F", 120);
    journal.failAt = "contab";
    try {
        m.Azzera_Annuale(&progress, 2021);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "errore in contab");
    }
    EXPECT_EQ(journal.calls.size(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODS"), 0);   // the earlier module resets too
    EXPECT_EQ(prossimo(a), 120);
    EXPECT_EQ(counter("H_ProssimoPS"), "57");
    EXPECT_TRUE(lockedBy(a).isEmpty());
    EXPECT_TRUE(heldLocks().isEmpty());
    EXPECT_EQ(progress.events.last(), "finish");
}

TEST_F(MaintenanceTest, SeriesHeldByAnotherUserStopTheYearlyResetBeforeAnyChange)
{
    auto m = maintenance();
    const int a = addSeries("FT", "F", 120);
    const int b = addSeries("RF", "R", 33, false, otherOwner());
    EXPECT_FALSE(m.Azzera_Annuale(nullptr, 2021));
    EXPECT_EQ(prompts.messages(), QStringList{"Funzione temporaneamente non disponibile in quanto altri utenti "
                                              "stanno utilizzando i valori richiesti."});
    EXPECT_TRUE(journal.calls.isEmpty());
    EXPECT_EQ(prossimo(a), 120);
    EXPECT_EQ(prossimo(b), 33);
    EXPECT_TRUE(lockedBy(a).isEmpty());
    EXPECT_EQ(lockedBy(b), QString("PC-ALTRO|%1").arg(other->attachmentId()));
    EXPECT_TRUE(heldLocks().isEmpty());
}

TEST_F(MaintenanceTest, ACounterInUseElsewhereRefusesTheResets)
{
    auto m = maintenance();
    addSeries("FT", "F", 120);
    execConfig("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) VALUES ('AZIENDA', "
               "'Lock_ProssimaSchedina', ?)", {otherOwner()});
    for (const auto& run : std::vector<std::function<void()>>{[&] { m.Azzera_Annuale(nullptr, 2021); },
                                                             [&] { m.Azzera_Schedine(nullptr, 2021); }}) {
        try {
            run();
            ADD_FAILURE() << "not refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), lockMessage());
        }
    }
    EXPECT_TRUE(journal.calls.isEmpty());
    EXPECT_EQ(counter("H_ProssimoPS"), "57");
    EXPECT_EQ(heldLocks(), QStringList{"Lock_ProssimaSchedina"});   // only the other session's
}

TEST_F(MaintenanceTest, AccountingAndGuestFormResets)
{
    auto m = maintenance();
    const int a = addSeries("FT", "F", 120);
    m.Azzera_Contab(&progress, 0);
    EXPECT_EQ(journal.calls, QStringList{"contab 0"});
    EXPECT_EQ(prossimo(a), 1);
    EXPECT_EQ(counter("H_ProssimoDT"), "1");
    EXPECT_EQ(counter("H_ProssimoPS"), "57");
    EXPECT_TRUE(lockedBy(a).isEmpty());
    EXPECT_EQ(progress.events, (QStringList{"start 2", "step 1", "step 2", "finish"}));

    journal.calls.clear();
    m.Azzera_Schedine(nullptr, 2020);
    EXPECT_EQ(journal.calls, QStringList{"schedine 2020"});
    EXPECT_EQ(counter("H_ProssimoPS"), "1");
    EXPECT_EQ(counter("H_ProssimoC59"), "1");
    EXPECT_EQ(counter("H_ProssimaRigaC60"), "1");
    EXPECT_EQ(counter("H_PresentiC59"), "0");
    EXPECT_TRUE(heldLocks().isEmpty());
}

class DailyResetTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        execConfig("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE, PROGRCOMANDE) VALUES (1, 'Cucina', 44)");
        exec("INSERT INTO TAVOLI (CODICE, PROGRCOMANDA) VALUES (5, 12)");
        exec("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, GIACENZASTANDARD, GIACENZAATTUALE) "
             "VALUES (1, 1, 'Lasagne', 20, 3)");
    }
    int destinationCounter() { return config().selectValue("SELECT PROGRCOMANDE FROM DESTINAZIONI").toInt(); }
    int tableCounter() { return count("SELECT PROGRCOMANDA FROM TAVOLI"); }
    int stock() { return count("SELECT GIACENZAATTUALE FROM PIATTI"); }
};

TEST_F(DailyResetTest, AsksFirstThenResetsCountersAndStock)
{
    TParamList company;
    company.Append("R_AbilitaGiacenzaPiatti", "si");
    auto m = maintenance(company);
    journal.onPrepare = [this] { EXPECT_TRUE(heldLocks().isEmpty()) << "questions come before the locks"; };
    ASSERT_TRUE(m.Azzera_Giornaliero());
    EXPECT_EQ(journal.calls, (QStringList{"prepare rist", "prepare mini", "run rist", "run mini"}));
    EXPECT_EQ(counter("R_ProssimaComanda"), "1");
    EXPECT_EQ(store->GetStringParam("R_ProssimaComanda", ""), "1");
    EXPECT_EQ(destinationCounter(), 0);
    EXPECT_EQ(tableCounter(), 0);
    EXPECT_EQ(stock(), 20);
    EXPECT_TRUE(heldLocks().isEmpty());
}

TEST_F(DailyResetTest, WithANumberingLimitTheCounterStays)
{
    TParamList workstation;
    workstation.Append("R_LimiteNumComande", "99");
    auto m = maintenance({}, workstation);
    ASSERT_TRUE(m.Azzera_Giornaliero());
    EXPECT_EQ(counter("R_ProssimaComanda"), "57");
    EXPECT_EQ(destinationCounter(), 0);
    EXPECT_EQ(tableCounter(), 0);
    EXPECT_EQ(stock(), 3);   // stock management off
}

TEST_F(DailyResetTest, ARefusedQuestionOrAFailureChangesNothing)
{
    auto m = maintenance();
    journal.prepareAnswer = false;
    EXPECT_FALSE(m.Azzera_Giornaliero());
    EXPECT_EQ(journal.calls, QStringList{"prepare rist"});

    journal.prepareAnswer = true;
    journal.failAt = "mini";
    try {
        m.Azzera_Giornaliero();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "errore in mini");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODS"), 0);
    EXPECT_EQ(counter("R_ProssimaComanda"), "57");
    EXPECT_EQ(destinationCounter(), 44);
    EXPECT_EQ(tableCounter(), 12);
    EXPECT_TRUE(heldLocks().isEmpty());
}

class CardResetTest : public MaintenanceTest
{
protected:
    void addCard(int64_t tcode, int tipo)
    {
        exec("INSERT INTO TESSERE (TCODE, TIPO) VALUES (?, ?)", {tcode, tipo});
    }
    void move(int64_t tcode, double quant, Currency prezzo, int year, int month = 6)
    {
        exec("INSERT INTO MOVCARD (TCODE, PIATTO, QUANT, PREZZO, DATAORA) VALUES (?, 1, ?, ?, ?)",
             {tcode, quant, prezzo, Variant::fromDateTime(EncodeDate(year, month, 15))});
    }
    int movements(int64_t tcode) { return count("SELECT COUNT(*) FROM MOVCARD WHERE TCODE = ?", {tcode}); }
    Variant balance(int64_t tcode)
    {
        return conn().selectValue("SELECT PREZZO FROM MOVCARD WHERE TCODE = ? AND DESCRIZIONE STARTING WITH 'Azz.'",
                                  {tcode});
    }
    int thisYear()
    {
        int y, m, d;
        DecodeDate(Now(), y, m, d);
        return y;
    }
};

TEST_F(CardResetTest, ClosesTheYearIntoOneBalanceLinePerCard)
{
    TParamList workstation;
    workstation.Append("R_CodCardPrepagata", "77");
    auto m = maintenance({}, workstation);
    const int year = thisYear() - 1;
    for (int tipo = 0; tipo <= 6; ++tipo)
        addCard(100 + tipo, tipo);
    addCard(200, 2);
    for (int tipo = 0; tipo <= 6; ++tipo) {
        move(100 + tipo, 2, Currency::fromUnits(10), year, 3);
        move(100 + tipo, 1, Currency::fromRaw(-55000), year, 9);
    }
    move(101, 1, Currency::fromUnits(4), year - 1);
    move(200, 1, Currency::fromUnits(8), year - 1);   // only another year

    m.Azzera_MovimentiCard(&progress, year);
    for (int tipo = 1; tipo <= 4; ++tipo) {
        SCOPED_TRACE(tipo);
        EXPECT_EQ(balance(100 + tipo).toCurrency(), Currency::fromRaw(145000));
        EXPECT_EQ(count("SELECT COUNT(*) FROM MOVCARD WHERE TCODE = ? AND EXTRACT(YEAR FROM DATAORA) = ?",
                        {100 + tipo, year}), 0);
    }
    EXPECT_EQ(conn().selectValue("SELECT PIATTO FROM MOVCARD WHERE TCODE = 101 AND DESCRIZIONE = ?",
                                 {QString("Azz.movimenti card anno %1").arg(year)}).toInt(), 77);
    EXPECT_EQ(movements(101), 2);   // balance + the older year's movement
    for (int tipo : {0, 5, 6}) {
        EXPECT_EQ(movements(100 + tipo), 2) << tipo;
        EXPECT_TRUE(balance(100 + tipo).isUnassigned()) << tipo;
    }
    EXPECT_EQ(movements(200), 1);
    EXPECT_TRUE(balance(200).isUnassigned());

    // Again for the same year: nothing to close, balances are not doubled.
    m.Azzera_MovimentiCard(nullptr, year);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MOVCARD WHERE DESCRIZIONE STARTING WITH 'Azz.'"), 4);
    EXPECT_EQ(balance(103).toCurrency(), Currency::fromRaw(145000));
}

TEST_F(CardResetTest, TheCurrentYearIsRefused)
{
    auto m = maintenance();
    addCard(101, 1);
    move(101, 1, Currency::fromUnits(5), thisYear());
    for (int year : {thisYear(), thisYear() + 1}) {
        try {
            m.Azzera_MovimentiCard(nullptr, year);
            ADD_FAILURE() << "accepted " << year;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), "L'anno impostato deve essere inferiore all'anno corrente!");
        }
    }
    EXPECT_EQ(movements(101), 1);
}

class PurgeTest : public MaintenanceTest
{
protected:
    int addCustomer(const QString& cognome, const Variant& citta, const Variant& indirizzo = "Via Roma 1",
                    const Variant& privacy = Variant::null(), const Variant& codcorr = Variant::null())
    {
        exec("INSERT INTO CLIENTI (COGNOME, CITTA, INDIRIZZO, PRIVACY, CODCORR) VALUES (?, ?, ?, ?, ?)",
             {cognome, citta, indirizzo, privacy, codcorr});
        return count("SELECT MAX(CODICE) FROM CLIENTI");
    }
    QStringList remaining()
    {
        QStringList names;
        Cursor c(conn(), "SELECT COGNOME FROM CLIENTI ORDER BY CODICE");
        for (c.open(); !c.eof(); c.next())
            names << c.field(0).toString();
        return names;
    }
};

TEST_F(PurgeTest, DeletesOnlyMatchingCustomersThatNothingUses)
{
    auto m = maintenance();
    addCustomer("Libero", Variant::null());
    const int receipt = addCustomer("Ricevuta", "");
    const int open = addCustomer("Sospeso", Variant::null());
    const int booked = addCustomer("Prenotato", Variant::null());
    const int pastStay = addCustomer("Passato", Variant::null());
    const int recentStay = addCustomer("Recente", Variant::null());
    addCustomer("Milanese", "Milano");
    const int agencyCode = addCustomer("Codice agenzia", Variant::null());
    exec("INSERT INTO MOVFISC (TIPO, TIPOCLI, CODCLI, TOTALE) VALUES ('R', 'P', ?, 1)", {receipt});
    exec("INSERT INTO MOVFISC (TIPO, TIPOCLI, CODCLI, TOTALE) VALUES ('F', 'A', ?, 900)", {agencyCode});
    exec("INSERT INTO SOSPESI (TIPO, TIPOCLI, CODCLI, SOSPESO) VALUES ('S', 'P', ?, 50)", {open});
    exec("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (1, ?, '2019-01-01', '2019-01-03')",
         {booked});
    exec("INSERT INTO STOPRES (CODCLI, ARRIVO) VALUES (?, '2018-05-01')", {pastStay});
    exec("INSERT INTO STOPRES (CODCLI, ARRIVO) VALUES (?, '2023-05-01')", {recentStay});

    const int deleted = m.Elimina_Clienti(&progress, {}, EncodeDate(2020, 1, 1), true, false, false);
    EXPECT_EQ(remaining(), (QStringList{"Ricevuta", "Sospeso", "Prenotato", "Recente", "Milanese"}));
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(boardRefreshes, 1);
    EXPECT_EQ(progress.events.first(), "start 8");
    EXPECT_EQ(progress.events.last(), "step 8");
}

TEST_F(PurgeTest, EachCriterionAndNone)
{
    auto m = maintenance();
    addCustomer("Senza indirizzo", "Roma", Variant::null());
    addCustomer("Privacy S", "Roma", "Via 1", "S");
    addCustomer("Privacy blank", "Roma", "Via 2", " ");
    addCustomer("Corrispondente", "Roma", "Via 3", Variant::null(), "C01");
    addCustomer("Altro corrispondente", "Roma", "Via 4", Variant::null(), "C02");

    EXPECT_EQ(m.Elimina_Clienti(nullptr, {}, 0, false, false, false), 0);
    EXPECT_EQ(boardRefreshes, 0);
    EXPECT_EQ(m.Elimina_Clienti(nullptr, "C01", 0, false, false, false), 1);
    EXPECT_EQ(m.Elimina_Clienti(nullptr, {}, 0, false, false, true), 1);
    EXPECT_EQ(m.Elimina_Clienti(nullptr, {}, 0, false, true, false), 1);
    EXPECT_EQ(remaining(), (QStringList{"Privacy blank", "Altro corrispondente"}));
}

TEST_F(MaintenanceTest, ServiceOrdersByState)
{
    auto m = maintenance();
    for (int stato : {0, 1, 1, 2})
        exec("INSERT INTO ODS (TESTO, FLAGSTATO) VALUES ('x', ?)", {stato});
    EXPECT_EQ(m.Elimina_ODS(1), 2);
    EXPECT_EQ(m.Elimina_ODS(2), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODS"), 1);
    EXPECT_EQ(m.Elimina_ODS(-1), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ODS"), 0);
}

TEST_F(MaintenanceTest, KillRegivoxUsesTheWorkstationSettingsAndAlwaysDisconnects)
{
    TParamList workstation;
    workstation.Append("7Ext_Rc_HostIP", "10.0.0.9");
    auto m = maintenance({}, workstation);
    m.KillRegivox();
    EXPECT_EQ(journal.calls, (QStringList{"connect 10.0.0.9:21928", "kill", "disconnect"}));

    journal.calls.clear();
    journal.failAt = "kill";
    try {
        m.KillRegivox();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "nessuna risposta");
    }
    EXPECT_EQ(journal.calls.last(), "disconnect");

    SetAziendaMaintenanceServices({});
    EXPECT_THROW(m.KillRegivox(), Exception);
    EXPECT_THROW(m.Azzera_Annuale(nullptr, 2021), Exception);
}

} // namespace
