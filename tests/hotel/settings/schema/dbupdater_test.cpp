#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/generators.h"
#include "common/db/transaction.h"
#include "hotel/settings/schema/dbupdater.h"
#include "hotel/settings/schema/updatehooks.h"
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace variz;

namespace {

// A company database at version 497, updated by test scripts whose steps 498..501 create
// small tables: the updater's own behaviour, independent of the real baseline.
class UpdaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        makeDatabase();
        SetPromptService(&m_prompts);
        m_options.reconnectDelayMs = 0;
        m_options.hooks = &m_hooks;
    }

    // A new database file at version 497 (tables of cases take one each) and no prompt yet.
    // The program's users may see every attachment, as the baseline lets them.
    void makeDatabase()
    {
        m_path = m_dir.filePath(QStringLiteral("upd%1.fdb").arg(++m_count));
        m_prompts = ScriptedPromptService();
        Connection c(m_path, TDBAccess::DBUsername(dbuRestore));
        c.createDatabase();
        c.executeImmediate(QStringLiteral("CREATE SEQUENCE DBVERSION"));
        c.executeImmediate(QStringLiteral("SET GENERATOR DBVERSION TO 497"));
        c.executeImmediate(QStringLiteral("GRANT USAGE ON SEQUENCE DBVERSION TO PUBLIC"));
        c.executeImmediate(
            QStringLiteral("GRANT RDB$ADMIN TO VARIZ_MAINAPP, VARIZ_CONFIG, VARIZ_EDITORS, VARIZ_BACKUP"));
        c.disconnect();
    }

    void TearDown() override { SetPromptService(nullptr); }

    std::unique_ptr<Connection> connect(TDBUser user = dbuPlusOrlevoHotelBeauty)
    {
        auto c = std::make_unique<Connection>(m_path, TDBAccess::DBUsername(user));
        c->connect();
        return c;
    }

    int64_t version()
    {
        auto c = connect(dbuRestore);
        return GeneratorValue(*c, QStringLiteral("DBVERSION"));
    }

    bool tableExists(const QString& name)
    {
        auto c = connect(dbuRestore);
        return c->selectValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                              {Variant(name)})
                   .toInt()
            > 0;
    }

    // Steps 498..501; step 499 runs bad499 as its statements.
    static QByteArray script(const QString& bad499 = QStringLiteral("CREATE TABLE T499 (X INTEGER);"))
    {
        return QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?><Updater><DbAzienda>"
                   "<DbUpdater Version=\"498\"><Query><![CDATA[CREATE TABLE T498 (X INTEGER);]]></Query></DbUpdater>"
                   "<DbUpdater Version=\"499\"><Query><![CDATA[%1]]></Query></DbUpdater>"
                   "<DbUpdater Version=\"500\"><Query><![CDATA[CREATE TABLE T500 (X INTEGER);]]></Query>"
                   "<QueryFB3><![CDATA[CREATE SEQUENCE G500_FB3;]]></QueryFB3></DbUpdater>"
                   "<DbUpdater Version=\"501\"><Query><![CDATA[CREATE TABLE T501 (X INTEGER);\nCOMMIT WORK;\n"
                   "INSERT INTO T501 VALUES (1);]]></Query></DbUpdater>"
                   "</DbAzienda></Updater>")
            .arg(bad499)
            .toUtf8();
    }

    QTemporaryDir m_dir;
    QString m_path;
    int m_count = 0;
    ScriptedPromptService m_prompts;
    UpdateHooks m_hooks;
    UpdateOptions m_options;
};

} // namespace

TEST_F(UpdaterTest, RunsEveryPendingStepAndReconnectsAsTheCaller)
{
    auto c = connect();
    m_options.script = script();
    ASSERT_TRUE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
    EXPECT_TRUE(c->isConnected());
    EXPECT_EQ(c->userName(), TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
    EXPECT_EQ(GeneratorValue(*c, QStringLiteral("DBVERSION")), 501);
    for (const char* t : {"T498", "T499", "T500", "T501"})
        EXPECT_TRUE(tableExists(QLatin1String(t))) << t;
    EXPECT_TRUE(m_prompts.asked().empty());
    // Firebird 3 texts run on this engine.
    EXPECT_TRUE(GeneratorExists(*c, QStringLiteral("G500_FB3")));
    // Already current: true at once.
    EXPECT_TRUE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
}

TEST_F(UpdaterTest, FailingStepLeavesTheLastGoodVersionAndResumes)
{
    struct Case
    {
        const char* name;
        QString bad;
    };
    const Case cases[] = {
        {"failing statement", QStringLiteral("CREATE TABLE T499 (X INTEGER);\nINSERT INTO NO_SUCH_TABLE VALUES (1);")},
        {"failure after an inner commit",
         QStringLiteral("CREATE TABLE T499 (X INTEGER);\nCOMMIT WORK;\nINSERT INTO NO_SUCH_TABLE VALUES (1);")},
    };
    for (const Case& k : cases) {
        makeDatabase();
        auto c = connect();
        m_options.script = script(k.bad);
        EXPECT_FALSE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options)) << k.name;
        EXPECT_EQ(version(), 498) << k.name;
        ASSERT_EQ(m_prompts.asked().size(), 1u) << k.name;
        const auto& shown = m_prompts.asked().front();
        EXPECT_EQ(shown.type, MsgDlgType::Error);
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Errore durante l'aggiornamento del database dell'azienda:\r\n\r\n")))
            << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QStringLiteral("NO_SUCH_TABLE"))) << shown.text.toStdString();
        EXPECT_FALSE(tableExists(QStringLiteral("T500"))) << k.name;

        // The failed update leaves its connection to the restore user; the program would end.
        c.reset();
        // Fixed script: the next run resumes at the failed step. After an inner commit the
        // step's first part is already there, so the fixed step is written to tolerate it.
        auto again = connect();
        m_options.script = script(QStringLiteral(
            "SET TERM ^ ;\nEXECUTE BLOCK AS BEGIN IF (NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE "
            "RDB$RELATION_NAME = 'T499')) THEN EXECUTE STATEMENT 'CREATE TABLE T499 (X INTEGER)'; END^\nSET TERM ; ^"));
        EXPECT_TRUE(UpdateDatabase(*again, DatabaseKind::Azienda, m_options)) << k.name;
        EXPECT_EQ(version(), 501) << k.name;
    }
}

TEST_F(UpdaterTest, RaisesTheSameTextWhenAsked)
{
    auto c = connect();
    m_options.script = script(QStringLiteral("INSERT INTO NO_SUCH_TABLE VALUES (1);"));
    m_options.raiseOnError = true;
    try {
        UpdateDatabase(*c, DatabaseKind::Azienda, m_options);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Errore durante l'aggiornamento del database dell'azienda:")));
    }
    EXPECT_EQ(version(), 498);
}

TEST_F(UpdaterTest, FailingPostStepMigrationRunsTheStepAgainNextTime)
{
    int postRuns = 0;
    bool failPost = true;
    m_hooks.setPostHook(DatabaseKind::Azienda, 499, [&](Connection& conn, Transaction& tr) {
        ++postRuns;
        tr.start();
        conn.executeImmediate(QStringLiteral("INSERT INTO T499 VALUES (1)"), &tr);
        if (failPost) {
            tr.rollback();
            throw Exception(QStringLiteral("migrazione fallita"));
        }
        tr.commit();
    });
    auto c = connect();
    m_options.script = script(QStringLiteral(
        "RECREATE TABLE T499 (X INTEGER);"));
    EXPECT_FALSE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
    EXPECT_EQ(version(), 498); // the version from before the step
    ASSERT_EQ(m_prompts.asked().size(), 1u);
    EXPECT_TRUE(m_prompts.asked().front().text.endsWith(QStringLiteral("migrazione fallita")));

    failPost = false;
    c.reset();
    auto again = connect();
    EXPECT_TRUE(UpdateDatabase(*again, DatabaseKind::Azienda, m_options));
    EXPECT_EQ(postRuns, 2);
    auto admin = connect(dbuRestore);
    EXPECT_EQ(admin->selectValue(QStringLiteral("SELECT COUNT(*) FROM T499")).toInt(), 1);
    EXPECT_EQ(version(), 501);
}

TEST_F(UpdaterTest, PreStepMigrationCanSkipTheStatements)
{
    bool postRan = false;
    m_hooks.setPreHook(DatabaseKind::Azienda, 499, [](Connection&, Transaction&) { return false; });
    m_hooks.setPostHook(DatabaseKind::Azienda, 499, [&](Connection&, Transaction&) { postRan = true; });
    // A hook of another kind at the same version is not called.
    m_hooks.setPreHook(DatabaseKind::Cfg, 500, [](Connection&, Transaction&) -> bool {
        throw Exception(QStringLiteral("chiamata sbagliata"));
    });
    auto c = connect();
    m_options.script = script();
    EXPECT_TRUE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
    EXPECT_EQ(version(), 501);
    EXPECT_FALSE(tableExists(QStringLiteral("T499")));
    EXPECT_TRUE(tableExists(QStringLiteral("T500")));
    EXPECT_FALSE(postRan);
}

TEST_F(UpdaterTest, TargetVersionStopsEarly)
{
    auto c = connect();
    m_options.script = script();
    m_options.targetVersion = 499;
    EXPECT_TRUE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
    EXPECT_EQ(version(), 499);
    EXPECT_FALSE(tableExists(QStringLiteral("T500")));
}

TEST_F(UpdaterTest, RefusalsLeaveTheDatabaseAlone)
{
    struct Case
    {
        const char* name;
        std::function<void(Connection&)> prepare; // run as the restore user before the update
        QByteArray script;
        TDBUser user;
        QString expected; // the cause inside the error frame
    };
    const QString newer = NewerDatabaseMessage();
    const Case cases[] = {
        {"newer database", [](Connection& c) { c.executeImmediate(QStringLiteral("SET GENERATOR DBVERSION TO 502")); },
         script(), dbuPlusOrlevoHotelBeauty, newer},
        {"unknown user", nullptr, script(), dbuUnknown, QStringLiteral("DBUser sconosciuto!")},
        {"older than the script's first step",
         [](Connection& c) { c.executeImmediate(QStringLiteral("SET GENERATOR DBVERSION TO 181")); }, script(),
         dbuPlusOrlevoHotelBeauty, QStringLiteral("Il database dell'azienda è alla versione 181")},
        {"no version generator", [](Connection& c) { c.executeImmediate(QStringLiteral("DROP SEQUENCE DBVERSION")); },
         script(), dbuPlusOrlevoHotelBeauty,
         QStringLiteral("Il database dell'azienda non contiene la versione dello schema")},
        {"unreadable script", nullptr, QByteArray("<Updater><DbAzienda><DbUpdater Version=\"x\"/>"),
         dbuPlusOrlevoHotelBeauty, QStringLiteral("Script di aggiornamento non valido")},
        {"script with a gap", nullptr,
         QByteArray("<Updater><DbAzienda><DbUpdater Version=\"498\"/><DbUpdater Version=\"500\"/>"
                    "<DbUpdater Version=\"501\"/></DbAzienda></Updater>"),
         dbuPlusOrlevoHotelBeauty, QStringLiteral("il passo 500 segue il passo 498")},
        {"script that stops short", nullptr,
         QByteArray("<Updater><DbAzienda><DbUpdater Version=\"498\"/></DbAzienda></Updater>"),
         dbuPlusOrlevoHotelBeauty, QStringLiteral("non arriva alla versione 501")},
    };
    for (const Case& k : cases) {
        makeDatabase();
        int64_t before = 0;
        {
            auto admin = connect(dbuRestore);
            if (k.prepare)
                k.prepare(*admin);
        }
        {
            auto admin = connect(dbuRestore);
            if (GeneratorExists(*admin, QStringLiteral("DBVERSION")))
                before = GeneratorValue(*admin, QStringLiteral("DBVERSION"));
        }
        auto c = std::make_unique<Connection>(m_path, k.user == dbuUnknown ? QStringLiteral("SOMEONE")
                                                                                   : TDBAccess::DBUsername(k.user));
        c->connect();
        m_options.script = k.script;
        EXPECT_FALSE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options)) << k.name;
        ASSERT_EQ(m_prompts.asked().size(), 1u) << k.name;
        const QString text = m_prompts.asked().front().text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Errore durante l'aggiornamento del database dell'azienda:\r\n\r\n")))
            << k.name;
        EXPECT_TRUE(text.contains(k.expected))
            << k.name << ": " << text.toStdString();
        EXPECT_FALSE(tableExists(QStringLiteral("T498"))) << k.name;
        auto admin = connect(dbuRestore);
        if (GeneratorExists(*admin, QStringLiteral("DBVERSION"))) {
            EXPECT_EQ(GeneratorValue(*admin, QStringLiteral("DBVERSION")), before) << k.name;
        }
        admin.reset();
        c.reset();
    }
}

TEST_F(UpdaterTest, AnotherProgramAttachedMakesTheUpdateRefuseNamingIt)
{
    // The program reaches its databases through the edition's aliases; the message names the
    // main program of the alias's edition.
    const QString alias = QStringLiteral("H_UPDTEST%1X%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate());
    // The kept aliases go to a folder of the test's own, never to the machine's.
    QTemporaryDir config;
    TDBAccess::SetConfigDir(config.path());
    const auto restoreConfig = qScopeGuard([] { TDBAccess::SetConfigDir(QString()); });
    ASSERT_TRUE(TDBAccess::RegisterAlias(alias, m_path));
    auto other = connect(dbuPlusOrlevoHotelBeauty);
    auto backup = connect(dbuBackup);
    auto c = std::make_unique<Connection>(alias, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
    c->connect();
    m_options.script = script();
    EXPECT_FALSE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
    ASSERT_EQ(m_prompts.asked().size(), 1u);
    EXPECT_EQ(m_prompts.asked().front().text,
              QStringLiteral("Errore durante l'aggiornamento del database dell'azienda:\r\n\r\n"
                             "I seguenti utenti risultano attualmente connessi al database e non rendono possibile "
                             "aggiornare il database dell'azienda:\r\n\r\n1 Stayvane\r\n"
                             "1 utility di backup/manutenzione\r\n\r\n"
                             "E' necessario disconnettere tali utenti prima di poter proseguire."));
    EXPECT_EQ(version(), 497);
    EXPECT_FALSE(tableExists(QStringLiteral("T498")));

    // Once they leave, the update goes through.
    other.reset();
    backup.reset();
    c.reset();
    m_prompts = ScriptedPromptService();
    auto again = std::make_unique<Connection>(alias, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
    again->connect();
    EXPECT_TRUE(UpdateDatabase(*again, DatabaseKind::Azienda, m_options));
    EXPECT_EQ(version(), 501);
    again.reset();
    TDBAccess::UnregisterAlias(alias);
}

TEST_F(UpdaterTest, ProgramStartCheckAfterTheUpdateNeedsTheMonitoringRole)
{
    // A database whose users were not given RDB$ADMIN: the program's user could not see the
    // others after the update, and the update says so rather than pass on a partial list.
    {
        Connection admin(m_path, TDBAccess::DBUsername(dbuRestore));
        admin.connect();
        admin.executeImmediate(QStringLiteral("REVOKE RDB$ADMIN FROM VARIZ_MAINAPP"));
    }
    auto c = connect();
    m_options.script = script();
    EXPECT_FALSE(UpdateDatabase(*c, DatabaseKind::Azienda, m_options));
    ASSERT_EQ(m_prompts.asked().size(), 1u);
    const QString text = m_prompts.asked().front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Errore durante l'aggiornamento del database dell'azienda:\r\n\r\n"
                                               "Impossibile verificare gli utenti connessi al database")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RDB$ADMIN"))) << text.toStdString();
    // The steps themselves were done and stay done.
    EXPECT_EQ(version(), 501);
}
