#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/attachedusers.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "dbfixture.h"
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace variz::test {
namespace {

const char* const Users[] = {"VARIZ_MAINAPP", "VARIZ_CONFIG", "VARIZ_EDITORS", "VARIZ_BACKUP", "VARIZ_RESTORE"};

// A database where the program's users may read the monitoring tables (as the schema sets
// up), with nobody attached at the start of a test.
class CheckDBUsersTest : public DbFixture
{
protected:
    QString templateName() const override { return QStringLiteral("dbaccess_users"); }
    void initTemplate(Connection& c) override
    {
        for (const char* user : Users)
            c.executeImmediate(QStringLiteral("GRANT RDB$ADMIN TO %1").arg(QLatin1String(user)));
        c.executeImmediate(QStringLiteral("GRANT RDB$ADMIN TO UTENTE_X"));
    }

    void SetUp() override
    {
        DbFixture::SetUp();
        conn().disconnect();
        ASSERT_TRUE(m_config.isValid());
        TDBAccess::SetConfigDir(m_config.path());
        SetPromptService(&m_prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        TDBAccess::SetConfigDir({});
        m_others.clear();
        DbFixture::TearDown();
    }

    void attach(const QString& user)
    {
        auto c = std::make_unique<Connection>(dbPath(), user);
        c->connect();
        m_others.push_back(std::move(c));
    }

    int attachmentCount()
    {
        Connection c(dbPath());
        c.connect();
        return int(AttachedUsers(c).size()) - 1;
    }

    static QString name(TDBUser kind) { return TDBAccess::DBUsername(kind); }

    QTemporaryDir m_config;
    ScriptedPromptService m_prompts;
    std::vector<std::unique_ptr<Connection>> m_others;
};

constexpr TDBUser Main = dbuPlusOrlevoHotelBeauty;
const char* const Stranger = "SYSDBA"; // no database user of the system: an unknown kind

TEST_F(CheckDBUsersTest, ConflictsWithAttachedPrograms)
{
    struct Case
    {
        const char* own;                    // user name of the connection checked
        std::vector<const char*> attached;  // the other attachments
        bool beach;
        bool passes;
        TDBUsers counts;
    };
    const Case cases[] = {
        {"VARIZ_MAINAPP", {"VARIZ_MAINAPP"}, false, true, {-1, 0, 0, 0, 0, 0}},
        {"VARIZ_MAINAPP", {"VARIZ_CONFIG"}, false, false, {-1, 1, 0, 0, 0, 0}},
        {"VARIZ_MAINAPP", {"VARIZ_CONFIG"}, true, true, {-1, 1, 0, 0, 0, 0}},
        {"VARIZ_MAINAPP", {"VARIZ_CONFIG", "VARIZ_CONFIG"}, true, false, {-1, 2, 0, 0, 0, 0}},
        {"VARIZ_MAINAPP", {"VARIZ_EDITORS", "VARIZ_BACKUP", Stranger}, false, true, {-1, 0, 0, 0, 0, 0}},
        {"VARIZ_MAINAPP", {"VARIZ_RESTORE"}, false, false, {-1, 0, 0, 0, 1, 0}},
        {"VARIZ_CONFIG", {"VARIZ_MAINAPP"}, false, false, {1, 0, 0, 0, 0, 0}},
        {"VARIZ_CONFIG", {"VARIZ_CONFIG"}, false, false, {0, 1, 0, 0, 0, 0}},
        {"VARIZ_CONFIG", {"VARIZ_EDITORS"}, false, false, {0, 0, 1, 0, 0, 0}},
        {"VARIZ_CONFIG", {"VARIZ_BACKUP", Stranger}, false, true, {0, 0, 0, 0, 0, 0}},
        {"VARIZ_EDITORS", {"VARIZ_EDITORS", "VARIZ_MAINAPP", "VARIZ_CONFIG"}, false, true, {0, 0, -1, 0, 0, 0}},
        {"VARIZ_EDITORS", {"VARIZ_RESTORE"}, false, false, {0, 0, -1, 0, 1, 0}},
        {"VARIZ_BACKUP", {"VARIZ_MAINAPP", "VARIZ_BACKUP"}, false, true, {0, 0, 0, -1, 0, 0}},
        {"VARIZ_BACKUP", {"VARIZ_RESTORE"}, false, false, {0, 0, 0, -1, 1, 0}},
        {"VARIZ_RESTORE", {}, false, true, {0, 0, 0, 0, 0, 0}},
        {"VARIZ_RESTORE", {"VARIZ_BACKUP"}, false, false, {0, 0, 0, 1, 0, 0}},
        {"VARIZ_RESTORE", {Stranger}, false, false, {0, 0, 0, 0, 0, 1}},
        {"VARIZ_RESTORE", {"VARIZ_MAINAPP", "VARIZ_CONFIG", "VARIZ_EDITORS", "VARIZ_BACKUP", "VARIZ_RESTORE", Stranger},
         true, true, {1, 1, 1, 1, 1, 1}},
        {"VARIZ_RESTORE", {"VARIZ_MAINAPP", "VARIZ_MAINAPP"}, true, false, {2, 0, 0, 0, 0, 0}},
        {"UTENTE_X", {}, false, true, {0, 0, 0, 0, 0, 0}},
        {"UTENTE_X", {"VARIZ_BACKUP"}, false, false, {0, 0, 0, 1, 0, 0}},
        {Stranger, {"VARIZ_MAINAPP"}, false, false, {1, 0, 0, 0, 0, 0}}, // sees everything by itself
    };
    for (const Case& c : cases) {
        std::string trace = std::string(c.own) + (c.beach ? " (beach) with" : " with");
        for (const char* a : c.attached)
            trace += std::string(" ") + a;
        SCOPED_TRACE(trace);
        m_others.clear();
        for (const char* a : c.attached)
            attach(QString::fromUtf8(a));

        TDBAccess access;
        access.p_ModuloBeach = c.beach;
        Connection own(dbPath(), QString::fromUtf8(c.own));
        TDBUsers counts{9, 9, 9, 9, 9, 9};
        EXPECT_EQ(access.CheckDBUsers(own, false, false, QStringLiteral("avviare il programma"), &counts), c.passes);
        EXPECT_EQ(counts, c.counts);
        EXPECT_TRUE(own.isConnected()) << "connected whatever the outcome";
        EXPECT_EQ(attachmentCount(), int(c.attached.size()) + 1) << "no monitoring attachment left behind";
    }
    EXPECT_TRUE(m_prompts.asked().empty());
}

TEST_F(CheckDBUsersTest, FailureMessage)
{
    attach(name(dbuConfig));
    attach(name(dbuRestore));
    attach(name(dbuRestore));
    TDBAccess access;
    Connection own(dbPath(), name(Main));
    const QString expected = QStringLiteral(
        "I seguenti utenti risultano attualmente connessi al database e non rendono possibile avviare il programma:"
        "\r\n\r\n1 utility di configurazione\r\n2 utility di backup/manutenzione\r\n\r\n"
        "E' necessario disconnettere tali utenti prima di poter proseguire.");
    try {
        access.CheckDBUsers(own, true, true, QStringLiteral("avviare il programma"));
        ADD_FAILURE() << "no error raised";
    } catch (const EDatabaseError&) {
        ADD_FAILURE() << "a plain error is expected";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), expected);
    }
    EXPECT_TRUE(m_prompts.asked().empty()) << "raising shows nothing";
    EXPECT_TRUE(own.isConnected());

    // Shown as a warning, without a task of its own.
    EXPECT_FALSE(access.CheckDBUsers(own, true, false, QString()));
    ASSERT_EQ(m_prompts.asked().size(), 1u);
    EXPECT_EQ(m_prompts.asked()[0].type, MsgDlgType::Warning);
    EXPECT_EQ(m_prompts.asked()[0].buttons, MsgDlgButtons(mbOK));
    EXPECT_TRUE(m_prompts.asked()[0].text.startsWith(QStringLiteral(
        "I seguenti utenti risultano attualmente connessi al database e non rendono possibile eseguire "
        "l'operazione richiesta:\r\n\r\n1 utility di configurazione")));
}

TEST_F(CheckDBUsersTest, UserWhoCannotSeeOthersFailsTheCheck)
{
    // A database whose users were not given the monitoring role: the list would show each
    // user only himself, and the check must not pass on that.
    const QString bare = tempDir() + QStringLiteral("/bare.fdb");
    createDatabaseFile(bare);
    Connection other(bare, name(dbuConfig));
    other.connect();
    TDBAccess access;
    Connection own(bare, name(Main));
    EXPECT_FALSE(access.CheckDBUsers(own, false, false, QString()));
    try {
        access.CheckDBUsers(own, false, true, QString());
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile verificare gli utenti connessi al database :")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("RDB$ADMIN")));
    }
    EXPECT_TRUE(own.isConnected());
}

TEST_F(CheckDBUsersTest, ConnectionFailureByFlags)
{
    enum Outcome { False, Dialog, PlainError, EngineError };
    struct Case { bool show, raise, platform; Outcome outcome; };
    const Case cases[] = {
        {false, false, false, False},     {true, false, false, Dialog},     {false, true, false, PlainError},
        {true, true, false, PlainError},  {false, true, true, EngineError},  {true, true, true, EngineError},
        {true, false, true, Dialog},      {false, false, true, False},
    };
    const QString missing = tempDir() + QStringLiteral("/missing.fdb");
    const QString opening = QStringLiteral("Impossibile stabilire una connessione al database :") + missing
        + QStringLiteral(":\r\n\r\n[EDatabaseError] ");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show " << c.show << " raise " << c.raise << " platform " << c.platform);
        ScriptedPromptService prompts;
        SetPromptService(&prompts);
        TDBAccess access;
        Connection conn(missing, name(Main));
        Outcome got = False;
        QString message;
        try {
            EXPECT_FALSE(access.CheckDBUsers(conn, c.show, c.raise, QStringLiteral("avviare il programma"), nullptr,
                                             c.platform));
            if (!prompts.asked().empty()) {
                got = Dialog;
                message = prompts.asked()[0].text;
                EXPECT_EQ(prompts.asked()[0].type, MsgDlgType::Error);
            }
        } catch (const EDatabaseError& e) {
            got = EngineError;
            message = e.message();
        } catch (const Exception& e) {
            got = PlainError;
            message = e.message();
        }
        EXPECT_EQ(got, c.outcome);
        if (got == Dialog || got == PlainError) {
            EXPECT_TRUE(message.startsWith(opening)) << message.toStdString();
        }
        if (got == EngineError) {
            EXPECT_FALSE(message.startsWith(QStringLiteral("Impossibile stabilire"))) << "passed on unchanged";
        }
        EXPECT_FALSE(conn.isConnected());
    }
    SetPromptService(&m_prompts);
}

TEST_F(CheckDBUsersTest, ServerNameInConnectionFailure)
{
    TDBAccess access;
    // Port 1 on this computer: nothing listens there.
    Connection conn(QStringLiteral("127.0.0.1/1:/srv/nessuno.fdb"), name(Main));
    try {
        access.CheckDBUsers(conn, false, true, QString());
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral(
            "Impossibile stabilire una connessione al database 127.0.0.1/1:/srv/nessuno.fdb:\r\n\r\n[EDatabaseError] ")))
            << e.message().toStdString();
    }
}

// The alias forms, on aliases of the private Firebird root.
class CheckDBUsersAliasTest : public CheckDBUsersTest
{
protected:
    void SetUp() override
    {
        CheckDBUsersTest::SetUp();
        const QString tag = QStringLiteral("DBATEST%1X%2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QRandomGenerator::global()->generate());
        m_beach = QStringLiteral("S_") + tag;
        m_hotel = QStringLiteral("H_") + tag;
        ASSERT_TRUE(TDBAccess::RegisterAlias(m_beach, dbPath()));
        ASSERT_TRUE(TDBAccess::RegisterAlias(m_hotel, dbPath()));
    }
    void TearDown() override
    {
        TDBAccess::UnregisterAlias(m_beach);
        TDBAccess::UnregisterAlias(m_hotel);
        CheckDBUsersTest::TearDown();
    }
    QString m_beach, m_hotel;
};

TEST_F(CheckDBUsersAliasTest, BeachAliasToleratesOneOfEachKind)
{
    attach(name(dbuConfig));
    TDBAccess access;
    TDBUsers counts{};
    Connection conn;
    EXPECT_TRUE(access.CheckDBUsers(m_beach, 5, Main, conn, false, false, QString(), &counts));
    EXPECT_EQ(conn.database(), m_beach) << "embedded, through the alias";
    EXPECT_EQ(conn.userName(), name(Main));
    EXPECT_EQ(counts[dbuConfig], 1);
    EXPECT_TRUE(conn.isConnected());

    // The same database through a hotel alias: nothing tolerated; the message names the
    // edition of the alias.
    try {
        access.CheckDBUsers(m_hotel, 1, dbuConfig, conn, false, true, QStringLiteral("aggiornare il database"));
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\r\n\r\n1 utility di configurazione\r\n")))
            << e.message().toStdString();
    }
    EXPECT_EQ(conn.database(), m_hotel);
    EXPECT_EQ(conn.userName(), name(dbuConfig));

    attach(name(Main));
    try {
        access.CheckDBUsers(m_hotel, 1, dbuRestore, conn, false, true, QString());
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\r\n\r\n1 Stayvane\r\n1 utility di configurazione\r\n")))
            << e.message().toStdString();
    }
}

TEST_F(CheckDBUsersAliasTest, NewConnectionHandedOverOnlyWhenThePassed)
{
    TDBAccess access;
    std::unique_ptr<Connection> place;
    EXPECT_TRUE(access.CheckDBUsers(m_hotel, 1, Main, &place, false, false, QString()));
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->isConnected());
    EXPECT_EQ(attachmentCount(), 1);
    place.reset();

    attach(name(dbuRestore));
    EXPECT_FALSE(access.CheckDBUsers(m_hotel, 1, Main, &place, false, false, QString()));
    EXPECT_FALSE(place);
    EXPECT_EQ(attachmentCount(), 1) << "the refused connection is closed";
    EXPECT_TRUE(access.CheckDBUsers(m_beach, 5, Main, nullptr, false, false, QString()));
    EXPECT_EQ(attachmentCount(), 1);
}

} // namespace
} // namespace variz::test
