// The user-log manager on a configuration database built by the schema updater.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/log/userlog.h"
#include "common/log/userlogquery.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace variz {
namespace {

struct TbLogRow
{
    QString azienda, utente, descrizione, dataOra;
    int tipo = -1;
    Variant prenotazione;
};

class UserLogTest : public test::ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        test::ConfigurationDbFixture::SetUp();
        conn().executeImmediate(QStringLiteral("DELETE FROM TBLOG"));
    }

    void TearDown() override
    {
        ProgramClock::setMachineClock({});
        SetWriteLogHook({});
        test::ConfigurationDbFixture::TearDown();
    }

    std::unique_ptr<TLogs> makeLogs(Connection& c, const QString& azienda = QStringLiteral("Hotel Sole"))
    {
        auto logs = std::make_unique<TLogs>(azienda, QStringLiteral("mario"), c);
        logs->setSaveInterval(0);
        return logs;
    }

    // The rows in the order they were written.
    std::vector<TbLogRow> rows()
    {
        Cursor c(conn(), QStringLiteral(
            "SELECT AZIENDA, UTENTE, DESCRIZIONE, TIPO, CAST(DATAORA AS VARCHAR(30)), CODICEPRENOTAZ "
            "FROM TBLOG ORDER BY RDB$DB_KEY"));
        c.open();
        std::vector<TbLogRow> out;
        for (; !c.eof(); c.next())
            out.push_back({c.field(0).toString(), c.field(1).toString(), c.field(2).toString(),
                           c.field(4).toString(), c.field(3).toInt(), c.field(5)});
        return out;
    }

    static QString messageOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.message();
        }
        return QStringLiteral("<nessun errore>");
    }

    const TDateTime t0 = EncodeDate(2026, 12, 16) + EncodeTime(6, 30, 5, 120);
};

TEST_F(UserLogTest, WriteLogHookStampsTheProgramClockAndHonoursTheUsersFlag)
{
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2026, 12, 16), QTime(6, 30, 5, 120)); });
    auto logs = makeLogs(conn());
    bool logging = false;
    logs->installWriteLogHook([&] { return logging; });

    WriteLog(QStringLiteral("Apertura conto"));
    EXPECT_FALSE(logs->IsCreated(TLogs::Utenti));
    WriteLog(QStringLiteral("Errore TryDSQLExecute."), true);
    logging = true;
    WriteLog(QStringLiteral("Chiusura conto"));
    EXPECT_EQ(logs->pendingLines(TLogs::Utenti),
              QStringList({"12/16/2026 06:30:05.120=Errore TryDSQLExecute.",
                           "12/16/2026 06:30:05.120=Chiusura conto"}));

    logs.reset(); // destruction saves and takes the hook away
    WriteLog(QStringLiteral("dopo"), true);
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1].dataOra, QStringLiteral("2026-12-16 06:30:05.1200"));
}

TEST_F(UserLogTest, ALineBoundToAReservationIsFiledUnderIt)
{
    auto logs = makeLogs(conn());
    logs->installWriteLogHook([] { return true; });
    WriteLog(QStringLiteral("Modificata prenot. 100"), false, 100);
    WriteLog(QStringLiteral("Nessuna prenotazione"), false);
    EXPECT_EQ(CurrentLogPrenotazione(), 0) << "the binding lasts for its own line only";
    logs->SaveAll();
    QStringList lines;
    logs->GetLog(TLogs::Utenti, lines, 100);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Modificata prenot. 100")));
}

TEST_F(UserLogTest, AManagerGoingAwayLeavesAHookInstalledAfterIt)
{
    auto first = makeLogs(conn(), QStringLiteral("Primo"));
    first->installWriteLogHook({});
    auto second = makeLogs(conn(), QStringLiteral("Secondo"));
    second->installWriteLogHook({});

    first.reset();
    WriteLog(QStringLiteral("al secondo"), true);
    EXPECT_EQ(second->pendingLines(TLogs::Utenti).size(), 1);

    // A hook set by someone else survives the second manager too.
    QStringList other;
    SetWriteLogHook([&](const QString& text, bool) { other << text; });
    second.reset();
    WriteLog(QStringLiteral("altro"), true);
    EXPECT_EQ(other, QStringList{QStringLiteral("altro")});

    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].azienda, QStringLiteral("Secondo"));
    EXPECT_EQ(rows()[0].descrizione, QStringLiteral("al secondo"));
}

TEST_F(UserLogTest, DestructionWaitsForAHookCallAlreadyInside)
{
    auto logs = makeLogs(conn());
    std::promise<void> inside;
    std::atomic<bool> destroying{false};
    logs->installWriteLogHook([&] {
        inside.set_value();
        // Hold the call inside the manager until its destructor has started.
        while (!destroying)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return true;
    });
    std::thread writer([] { WriteLog(QStringLiteral("in corso")); });
    inside.get_future().wait();
    destroying = true;
    logs.reset();
    writer.join();

    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0].descrizione, QStringLiteral("in corso"));
}

// Threads keep logging while the manager is destroyed: nothing crashes, and each thread's
// saved lines are exactly its first ones (a line is either saved or dropped after the
// destruction began, never lost in between).
TEST_F(UserLogTest, WriteLogFromThreadsWhileTheManagerIsDestroyed)
{
    constexpr int Threads = 4;
    auto logs = makeLogs(conn());
    logs->installWriteLogHook({});
    std::atomic<bool> stop{false};
    std::array<std::atomic<int>, Threads> written{};
    std::vector<std::thread> writers;
    for (int t = 0; t < Threads; ++t)
        writers.emplace_back([&, t] {
            for (int n = 0; !stop; ++n) {
                WriteLog(QStringLiteral("%1-%2").arg(t).arg(n), true);
                written[t] = n + 1;
            }
        });
    for (int t = 0; t < Threads; ++t)
        while (written[t] < 20)
            std::this_thread::yield();
    logs.reset();
    stop = true;
    for (std::thread& w : writers)
        w.join();

    std::array<QList<int>, Threads> saved;
    for (const TbLogRow& row : rows()) {
        const QStringList parts = row.descrizione.split(u'-');
        ASSERT_EQ(parts.size(), 2) << row.descrizione.toStdString();
        saved[parts[0].toInt()] << parts[1].toInt();
    }
    for (int t = 0; t < Threads; ++t) {
        std::sort(saved[t].begin(), saved[t].end());
        ASSERT_GE(saved[t].size(), 20) << "thread " << t;
        for (int n = 0; n < saved[t].size(); ++n)
            ASSERT_EQ(saved[t][n], n) << "thread " << t;
    }
}

// What a line becomes in TBLOG.
struct SaveCase
{
    const char* label;
    QString description;
    std::optional<int> reservation;
    QString pending;     // the pending line's value
    QString saved;       // DESCRIZIONE
    Variant prenotazione;
};

TEST_F(UserLogTest, LinesAreSavedWithTheirReservationAndCutDescription)
{
    const QString long300 = QString(300, u'x');
    const QString long260 = QString(260, u'y');
    const SaveCase cases[] = {
        {"reservation", "Check-in", 42, "Check-in[000000000000000042]", "Check-in", 42},
        {"reservation 0", "Check-in", 0, "Check-in[000000000000000000]", "Check-in", Variant::null()},
        {"suffix typed by hand", "Nota[000000000000000007]", {}, "Nota[000000000000000007]", "Nota", 7},
        {"suffix also inside the text", "Sposta [000000000000000042] in 12", 42,
         "Sposta [000000000000000042] in 12[000000000000000042]", "Sposta [000000000000000042] in 12", 42},
        {"too long", long300, {}, long300, long300.left(250), Variant::null()},
        {"too long with reservation", long260, 9, long260 + "[000000000000000009]", long260.left(250), 9},
        {"quote", "Camera dell'ospite", {}, "Camera dell'ospite", "Camera dell'ospite", Variant::null()},
        {"brackets without a number", "Nota [abcdefghijklmnopq]", {}, "Nota [abcdefghijklmnopq]",
         "Nota [abcdefghijklmnopq]", Variant::null()},
    };
    auto logs = makeLogs(conn());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        conn().executeImmediate(QStringLiteral("DELETE FROM TBLOG"));
        if (c.reservation)
            logs->AddRecordToLog(t0, c.description, TLogs::Utenti, *c.reservation);
        else
            logs->AddRecordToLog(t0, c.description, TLogs::Utenti);
        EXPECT_EQ(logs->pendingLines(TLogs::Utenti), QStringList{"12/16/2026 06:30:05.120=" + c.pending});
        logs->SaveALog(TLogs::Utenti);
        EXPECT_TRUE(logs->pendingLines(TLogs::Utenti).isEmpty());
        const auto r = rows();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].azienda, QStringLiteral("Hotel Sole"));
        EXPECT_EQ(r[0].utente, QStringLiteral("mario"));
        EXPECT_EQ(r[0].descrizione, c.saved);
        EXPECT_EQ(r[0].tipo, 0);
        EXPECT_EQ(r[0].dataOra, QStringLiteral("2026-12-16 06:30:05.1200"));
        EXPECT_EQ(r[0].prenotazione, c.prenotazione);
    }
}

TEST_F(UserLogTest, BuffersAreMadeByTheFirstLineOfTheirKind)
{
    auto logs = makeLogs(conn());
    for (int kind = 0; kind < logs->count(); ++kind)
        EXPECT_FALSE(logs->IsCreated(kind));
    logs->AddRecordsToLog(t0, {"chiamata 1", "chiamata 2", "chiamata 3"}, TLogs::Centralino);
    EXPECT_TRUE(logs->IsCreated(TLogs::Centralino));
    EXPECT_FALSE(logs->IsCreated(TLogs::Utenti));
    for (int kind : {-1, 6})
        EXPECT_EQ(messageOf([&] { logs->AddRecordToLog(t0, QStringLiteral("x"), kind); }),
                  QStringLiteral("Impossibile creare il log specificato!"));

    logs->SaveAll();
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].descrizione, QStringLiteral("chiamata %1").arg(i + 1));
        EXPECT_EQ(r[i].tipo, 1);
        EXPECT_EQ(r[i].dataOra, r[0].dataOra);
    }
}

TEST_F(UserLogTest, AFailedSaveWritesNothingAndKeepsTheLinesForTheRetry)
{
    auto own = newConnection();
    auto logs = makeLogs(*own);
    logs->AddRecordToLog(t0, QStringLiteral("Check-in"), TLogs::Utenti, 42);
    logs->AddRecordToLog(t0, QStringLiteral("Check-out"), TLogs::Utenti);
    const QStringList before = logs->pendingLines(TLogs::Utenti);

    own->disconnect();
    EXPECT_TRUE(messageOf([&] { logs->SaveALog(TLogs::Utenti); })
                    .startsWith(QStringLiteral("Errore durante il salvataggio del log:\r\n\r\n")));
    EXPECT_EQ(logs->pendingLines(TLogs::Utenti), before);

    own->connect();
    logs->SaveALog(TLogs::Utenti);
    logs->SaveALog(TLogs::Utenti);
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Check-in"));
    EXPECT_EQ(r[0].prenotazione, Variant(42));
    EXPECT_EQ(r[1].descrizione, QStringLiteral("Check-out"));
}

TEST_F(UserLogTest, ALineTheDatabaseRefusesLeavesTheEarlierLinesUnwritten)
{
    auto logs = makeLogs(conn());
    logs->AddRecordToLog(t0, QStringLiteral("Check-in"), TLogs::Utenti, 42);
    logs->AddRecordToLog(EncodeDate(9999, 12, 31) + 2, QStringLiteral("fuori scala"), TLogs::Utenti);
    const QStringList before = logs->pendingLines(TLogs::Utenti);
    EXPECT_NE(messageOf([&] { logs->SaveALog(TLogs::Utenti); }), QStringLiteral("<nessun errore>"));
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(logs->pendingLines(TLogs::Utenti), before);

    // The destructor's last save fails the same way and says so.
    QStringList errors;
    logs->setErrorHandler([&](const QString& m) { errors << m; });
    logs.reset();
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(UserLogTest, ReadingShowsTheCompanysSavedRowsOnly)
{
    auto logs = makeLogs(conn());
    auto other = makeLogs(conn(), QStringLiteral("Hotel Luna"));
    logs->AddRecordToLog(t0, QStringLiteral("Check-in"), TLogs::Utenti, 42);
    logs->AddRecordToLog(t0 + EncodeTime(0, 0, 1), QStringLiteral("Conto"), TLogs::Utenti);
    other->AddRecordToLog(t0, QStringLiteral("altro albergo"), TLogs::Utenti, 42);
    other->SaveAll();

    QStringList lines;
    logs->GetLog(TLogs::Utenti, lines);
    EXPECT_TRUE(lines.isEmpty());

    logs->SaveALog(TLogs::Utenti);
    logs->SetUser(TLogs::Utenti, QStringLiteral("anna"));
    logs->AddRecordToLog(t0 + 1, QStringLiteral("Giorno dopo"), TLogs::Utenti);
    logs->SaveALog(TLogs::Utenti);

    lines = {"prima"};
    logs->GetLog(TLogs::Utenti, lines);
    lines.sort();
    EXPECT_EQ(lines, QStringList({"[16/12/2026 06:30:05.120] mario: Check-in",
                                  "[16/12/2026 06:30:06.120] mario: Conto",
                                  "[17/12/2026 06:30:05.120] anna: Giorno dopo", "prima"}));

    lines.clear();
    logs->GetLog(TLogs::Utenti, lines, 42);
    EXPECT_EQ(lines, QStringList{"[16/12/2026 06:30:05.120] mario: Check-in"});

    // Bounds are whole seconds, both included.
    lines.clear();
    logs->GetLog(TLogs::Utenti, lines, EncodeDate(2026, 12, 16) + EncodeTime(6, 30, 5, 900),
                 EncodeDate(2026, 12, 16) + EncodeTime(6, 30, 6, 0));
    lines.sort();
    EXPECT_EQ(lines, QStringList({"[16/12/2026 06:30:05.120] mario: Check-in"}));
}

TEST_F(UserLogTest, DeleteEmptiesTheCompanysKindAndKeepsPendingLines)
{
    auto logs = makeLogs(conn());
    auto other = makeLogs(conn(), QStringLiteral("Hotel Luna"));
    logs->AddRecordToLog(t0, QStringLiteral("utente"), TLogs::Utenti);
    logs->AddRecordToLog(t0, QStringLiteral("pay tv"), TLogs::PayTv);
    other->AddRecordToLog(t0, QStringLiteral("luna"), TLogs::Utenti);
    logs->SaveAll();
    other->SaveAll();
    logs->AddRecordToLog(t0, QStringLiteral("in attesa"), TLogs::Utenti);

    logs->DeleteLog(TLogs::Utenti);
    auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("pay tv"));
    EXPECT_EQ(r[1].descrizione, QStringLiteral("luna"));
    logs.reset();
    EXPECT_EQ(rows().back().descrizione, QStringLiteral("in attesa"));
}

TEST_F(UserLogTest, TheTimerSavesAndReportsFailures)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto own = newConnection();
    auto logs = makeLogs(*own);
    QStringList errors;
    logs->setErrorHandler([&](const QString& m) { errors << m; });
    logs->AddRecordToLog(t0, QStringLiteral("dal timer"), TLogs::Utenti);
    logs->setSaveInterval(10);

    QElapsedTimer clock;
    clock.start();
    while (rows().empty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(rows().size(), 1u);

    own->disconnect();
    logs->AddRecordToLog(t0, QStringLiteral("senza connessione"), TLogs::Utenti);
    clock.restart();
    while (errors.isEmpty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Errore durante il salvataggio del log:")));
    logs->setSaveInterval(0);
    own->connect();
    logs.reset();
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(UserLogTest, QueryFiltersByCompanyUserAndPeriod)
{
    auto sole = makeLogs(conn());
    auto luna = makeLogs(conn(), QStringLiteral("Hotel Luna"));
    sole->AddRecordToLog(t0, QStringLiteral("a"), TLogs::Utenti);
    sole->SaveAll();
    sole->SetUser(TLogs::Utenti, QStringLiteral("Anna"));
    sole->AddRecordToLog(t0 + 1, QStringLiteral("b"), TLogs::Utenti, 7);
    luna->AddRecordToLog(t0 + 2, QStringLiteral("c"), TLogs::PayTv);
    sole->SaveAll();
    luna->SaveAll();

    struct Case
    {
        const char* label;
        UserLogQuery query;
        QString expected;
    };
    UserLogQuery byUser;
    byUser.utente = QStringLiteral("ANNA");
    UserLogQuery byCompany;
    byCompany.azienda = QStringLiteral("Hotel Luna");
    UserLogQuery byPeriod;
    byPeriod.from = t0 + 1;
    byPeriod.to = t0 + 1;
    UserLogQuery byKind;
    byKind.tipo = 0;
    const Case cases[] = {
        {"all", {}, "abc"}, {"user", byUser, "b"}, {"company", byCompany, "c"},
        {"period", byPeriod, "b"}, {"kind", byKind, "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QString found;
        for (const auto& r : c.query.run(conn()))
            found += r.descrizione;
        EXPECT_EQ(found, c.expected);
    }
    const auto all = UserLogQuery{}.run(conn());
    EXPECT_EQ(all[1].prenotazione, Variant(7));
    EXPECT_EQ(all[1].utente, QStringLiteral("Anna"));
}

} // namespace
} // namespace variz
