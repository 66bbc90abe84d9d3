// The programs against a real Firebird server: its set-up, and workstations that reach the
// databases as "host/port:alias".
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbaccess.h"
#include "firebirdserverfixture.h"
#include "receiptdata.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/companypeer.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/schema/databasekind.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "common/core/prompt.h"
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace variz::test {
namespace {

class ServerTest : public FirebirdServerFixture
{
protected:
    std::unique_ptr<Connection> connectAs(TDBUser user, const QString& alias = QStringLiteral("H_AZIENDA"))
    {
        auto c = std::make_unique<Connection>(server() + u':' + alias, TDBAccess::DBUsername(user), dbPassword());
        c->connect();
        return c;
    }

    QString azienda() const { return server() + QStringLiteral(":H_AZIENDA"); }

    int receiptSeries() { return AddReceiptSeries(*connectAs(dbuPlusOrlevoHotelBeauty)); }

    int count(const QString& sql)
    {
        return connectAs(dbuPlusOrlevoHotelBeauty)->selectValue(sql).toInt();
    }

    // Two workstations (peer programs logged in as the main program's user over TCP) run
    // program with args at the same time; returns the numbers both printed.
    QList<int> twoWorkstations(const QString& program, const QStringList& args)
    {
        const ScopedLogin login(dbPassword());
        std::vector<std::unique_ptr<CompanyPeer>> peers;
        for (const QString& host : {QStringLiteral("PC-UNO"), QStringLiteral("PC-DUE")})
            peers.push_back(std::make_unique<CompanyPeer>(program, azienda(), args + QStringList{host}));
        for (auto& p : peers)
            EXPECT_EQ(p->readLine(), QStringLiteral("ready"));
        for (auto& p : peers)
            p->go();
        QList<int> numbers;
        for (auto& p : peers) {
            const QStringList out = p->finish(240000);
            EXPECT_EQ(p->exitCode(), 0) << out.join(u' ').toStdString();
            for (const QString& line : out)
                numbers << line.toInt();
        }
        return numbers;
    }

private:
    // The peers' login, in their environment only while they start.
    struct ScopedLogin
    {
        explicit ScopedLogin(const QString& password)
        {
            qputenv("VARIZ_DB_USER", TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty).toUtf8());
            qputenv("VARIZ_DB_PASSWORD", password.toUtf8());
        }
        ~ScopedLogin()
        {
            qunsetenv("VARIZ_DB_USER");
            qunsetenv("VARIZ_DB_PASSWORD");
        }
    };
};

// Every number of 1..n exactly once.
void ExpectEveryNumberOnce(QList<int> numbers, int n)
{
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), n);
    for (int i = 1; i <= n; ++i)
        ASSERT_EQ(numbers[i - 1], i) << "no number twice, none skipped";
}

TEST_F(ServerTest, SetUpMakesUsersAliasesAndDatabasesAndIsSafeToRunTwice)
{
    const CtlRun first = serverSetup();
    ASSERT_EQ(first.code, 0) << first;
    for (const char* line : {"Utente VARIZ_MAINAPP: creato", "Utente VARIZ_RESTORE: creato",
                             "Alias H_CFG = ", "H_CFG.fdb: aggiunto", "Database H_CFG: creato",
                             "Database H_AZIENDA: creato"})
        EXPECT_TRUE(first.out.contains(QLatin1String(line))) << line << "\n" << first;
    const AliasesFile conf(databasesConf());
    EXPECT_EQ(conf.lookup(QStringLiteral("H_AZIENDA")), dataDir() + QStringLiteral("/H_AZIENDA.fdb"));
    EXPECT_EQ(conf.lookup(QStringLiteral("security.db")), root() + QStringLiteral("/security3.fdb"))
        << "the administrator's entries stay";

    // A workstation logs in with the installation's password and finds the company's tables.
    auto ws = connectAs(dbuPlusOrlevoHotelBeauty);
    EXPECT_GT(ws->selectValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'PRENOTAZ'")).toInt(), 0);
    ws.reset();
    Connection wrong(server() + QStringLiteral(":H_AZIENDA"), TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty),
                     QStringLiteral("sbagliata"));
    EXPECT_THROW(wrong.connect(), EDatabaseError);

    const CtlRun second = serverSetup();
    ASSERT_EQ(second.code, 0) << second;
    for (const char* line : {"Utente VARIZ_MAINAPP: password allineata", "H_CFG.fdb: già presente",
                             "Database H_AZIENDA: già presente"})
        EXPECT_TRUE(second.out.contains(QString::fromUtf8(line))) << line << "\n" << second;
    for (const CtlRun& r : {first, second})
        EXPECT_FALSE(r.out.contains(dbPassword()) || r.err.contains(dbPassword())) << "never shown";
}

TEST_F(ServerTest, UpdaterSeesAnotherWorkstationsAttachmentAndRefuses)
{
    ASSERT_EQ(serverSetup().code, 0);
    auto other = connectAs(dbuPlusOrlevoHotelBeauty);
    // The check the updater runs before it changes a database, as the restore user, over TCP.
    TDBAccess access;
    Connection check(server() + QStringLiteral(":H_AZIENDA"), TDBAccess::DBUsername(dbuRestore), dbPassword());
    TDBUsers counts{};
    try {
        access.CheckDBUsers(check, false, true, QStringLiteral("aggiornare il database dell'azienda"), &counts);
        ADD_FAILURE() << "the other workstation was not seen";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("aggiornare il database dell'azienda:\r\n\r\n1 Stayvane")))
            << e.message().toStdString();
    }
    EXPECT_EQ(counts[dbuPlusOrlevoHotelBeauty], 1);

    other.reset();
    EXPECT_TRUE(access.CheckDBUsers(check, false, false, QString(), &counts));
}

// A whole updater run (varizctl schema-update, another process) on a company database one
// version behind: refused while a workstation is attached, nothing changed; done once it left.
TEST_F(ServerTest, UpdateOfADatabaseInUseIsRefusedUntilTheOtherWorkstationLeaves)
{
    ASSERT_EQ(serverSetup().code, 0);
    const int behind = SupportedVersion(DatabaseKind::Azienda) - 1;
    const QString db = server() + u':' + dataDir() + QStringLiteral("/INDIETRO.fdb");
    NewDatabaseOptions options;
    options.password = dbPassword();
    options.update.targetVersion = behind;
    CreateNewDatabase(db, DatabaseKind::Azienda, options);
    auto version = [&] {
        return ctl({QStringLiteral("schema-version"), db, QStringLiteral("--password-file"), dbPasswordFile()}).out.trimmed();
    };
    ASSERT_EQ(version(), QString::number(behind));
    const QStringList update{QStringLiteral("schema-update"), QStringLiteral("azienda"), db,
                             QStringLiteral("--password-file"), dbPasswordFile()};

    auto other = std::make_unique<Connection>(db, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty), dbPassword());
    other->connect();
    const CtlRun refused = ctl(update);
    EXPECT_EQ(refused.code, 1) << refused;
    EXPECT_TRUE(refused.err.contains(QStringLiteral("I seguenti utenti risultano attualmente connessi al database e non "
                                                    "rendono possibile aggiornare il database dell'azienda")))
        << refused;
    EXPECT_TRUE(refused.err.contains(QStringLiteral("1 programma principale"))) << refused;
    EXPECT_EQ(version(), QString::number(behind)) << "nothing of the update was run";

    other.reset();
    const CtlRun done = ctl(update);
    EXPECT_EQ(done.code, 0) << done;
    EXPECT_EQ(version(), QString::number(SupportedVersion(DatabaseKind::Azienda)));
}

TEST_F(ServerTest, TwoWorkstationsTakingNumbersOfOneSeriesGetEachNumberOnce)
{
    ASSERT_EQ(serverSetup().code, 0);
    const int id = receiptSeries();
    const QList<int> taken = twoWorkstations(QStringLiteral("company_peer"),
                                             {QStringLiteral("prendi"), QString::number(id), QStringLiteral("300"),
                                              QStringLiteral("30000")});
    ExpectEveryNumberOnce(taken, 600);
    EXPECT_EQ(count(QStringLiteral("SELECT PROSSIMONUMERO FROM SEZIONALI WHERE ID = %1").arg(id)), 601);
}

TEST_F(ServerTest, TwoWorkstationsWritingReceiptsLoseNoRowAndRepeatNoNumber)
{
    ASSERT_EQ(serverSetup().code, 0);
    const int id = receiptSeries();
    const int each = 100;
    const QList<int> printed = twoWorkstations(QStringLiteral("document_peer"),
                                               {QString::number(id), QString::number(each), QStringLiteral("30000")});
    ExpectEveryNumberOnce(printed, 2 * each);
    QList<int> written;
    {
        auto c = connectAs(dbuPlusOrlevoHotelBeauty);
        Cursor cur(*c, QStringLiteral("SELECT NUMERO FROM MOVFISC"));
        for (cur.open(); !cur.eof(); cur.next())
            written << cur.field(0).toInt();
    }
    ExpectEveryNumberOnce(written, 2 * each);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LINEEFATTURE")), 2 * each) << "one line per receipt";
    EXPECT_EQ(count(QStringLiteral("SELECT PROSSIMONUMERO FROM SEZIONALI WHERE ID = %1").arg(id)), 2 * each + 1);
}

// A workstation of an edition with a server reaches it through TCP, also on the server's own
// computer; the file the server serves is never opened embedded, not even while the server
// is down; a server that does not answer gets a message with its address and port, after a
// bounded number of attempts.
// This process made a workstation of the hotel edition whose database server is the test's:
// its machine-wide settings in a folder of its own, for as long as the object lives.
class WorkstationOnServer
{
public:
    WorkstationOnServer(const QString& dbPassword, int port, const QString& databasesConf)
        : m_oldConf(qgetenv("VARIZ_SERVER_DATABASES_CONF"))
    {
        auto write = [](const QString& path, const QByteArray& content) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        };
        m_ok = m_config.isValid()
               && write(m_config.filePath(QStringLiteral("Stayvane.ini")), "InstallPath=" + m_config.path().toUtf8() + "\n")
               && write(m_config.filePath(QStringLiteral("variz.ini")),
                        "[DBAccess]\nDBPassword=" + dbPassword.toUtf8() + "\n");
        TDBAccess::SetConfigDir(m_config.path());
        TDBAccess::SetDBServer(1, QStringLiteral("127.0.0.1"), port);
        qputenv("VARIZ_SERVER_DATABASES_CONF", databasesConf.toUtf8());
    }
    ~WorkstationOnServer()
    {
        TDBAccess::SetConfigDir({});
        if (m_oldConf.isEmpty())
            qunsetenv("VARIZ_SERVER_DATABASES_CONF");
        else
            qputenv("VARIZ_SERVER_DATABASES_CONF", m_oldConf);
    }
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_config;
    QByteArray m_oldConf;
    bool m_ok = false;
};

TEST_F(ServerTest, WorkstationGoesThroughTheServerAndNeverOpensItsFile)
{
    ASSERT_EQ(serverSetup().code, 0);
    const WorkstationOnServer workstation(dbPassword(), port(), databasesConf());
    ASSERT_TRUE(workstation.ok());

    TDBAccess access;
    Connection ws(TDBAccess::AliasAzienda(1, QStringLiteral("AZIENDA")));
    access.SetConnSrvUsrPwd(ws, 1, dbuPlusOrlevoHotelBeauty, QString());
    EXPECT_EQ(ws.database(), server() + QStringLiteral(":H_AZIENDA"));
    ASSERT_NO_THROW(ws.connect());
    ws.disconnect();

    auto embeddedRefusal = [&] {
        Connection file(dataDir() + QStringLiteral("/H_AZIENDA.fdb"));
        try {
            file.connect();
        } catch (const EDatabaseError& e) {
            return e.message();
        }
        return QString();
    };
    const QString expected = QStringLiteral("è servito dal server Firebird di questo computer (alias H_AZIENDA in %1)")
                                 .arg(databasesConf());
    EXPECT_TRUE(embeddedRefusal().contains(expected)) << embeddedRefusal().toStdString();

    stopServer();
    EXPECT_TRUE(embeddedRefusal().contains(expected)) << "not even while the server is down";
    try {
        ws.connect();
        ADD_FAILURE() << "connected to a stopped server";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossibile raggiungere il server del database 127.0.0.1 "
                                                          "sulla porta %1 (3 tentativi)")
                                               .arg(port())))
            << e.message().toStdString();
        EXPECT_TRUE(e.isConnectionLost()) << "the engine's codes stay";
    }
}

// The back office of a workstation whose edition has a database server opens the
// configuration and company databases through it, by their aliases, and completes its start
// without creating anything of its own.
class StartUi : public IAvvioInterfaccia
{
public:
    ProgressReporter& Splash() override { return m_progress; }
    bool Login(Connection&, QString&, QString&, TDateTime&) override { return false; }

private:
    class Silent : public ProgressReporter
    {
    public:
        void start(const QString&, int) override {}
        void step(int, const QString&) override {}
        void finish() override {}
    } m_progress;
};

TEST_F(ServerTest, BackOfficeStartsThroughTheEditionsServer)
{
    ASSERT_EQ(serverSetup().code, 0);
    const WorkstationOnServer workstation(dbPassword(), port(), databasesConf());
    ASSERT_TRUE(workstation.ok());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());

    ScriptedPromptService prompts;
    SetPromptService(&prompts);
    StartUi ui;
    TAvvioOpzioni o;
    o.argomenti = {QStringLiteral("/u:admin"), QStringLiteral("/a:AZIENDA")};
    o.eseguibile = QStringLiteral("variz");
    o.nomeComputer = QStringLiteral("PC-SERVER-TEST");
    {
        TAvvioVariz avvio(o, ui);
        const bool ok = avvio.Esegui();
        EXPECT_TRUE(ok) << prompts.messages().join(u'\n').toStdString();
        if (ok) {
            EXPECT_TRUE(avvio.AvvioCompletato());
            EXPECT_EQ(avvio.Config()->database(), server() + QStringLiteral(":H_CFG"));
            EXPECT_EQ(avvio.Azienda()->database(), server() + QStringLiteral(":H_AZIENDA"));
        }
        avvio.Chiudi();
    }
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name)
                    .filter(QStringLiteral(".fdb")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("variz/config.fdb"))));
    SetPromptService(nullptr);
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

// Backup of the company database with its receipts and restore into a new database, both
// through the server's gbak service: the same schema and the same rows. A restore never
// overwrites an existing database without --replace, nor one that another workstation uses.
TEST_F(ServerTest, BackupAndRestoreThroughTheServerKeepSchemaAndDocuments)
{
    ASSERT_EQ(serverSetup().code, 0);
    const int id = receiptSeries();
    ExpectEveryNumberOnce(twoWorkstations(QStringLiteral("document_peer"),
                                          {QString::number(id), QStringLiteral("3"), QStringLiteral("30000")}),
                          6);
    const QString backupFile = dataDir() + QStringLiteral("/azienda.fbk");
    const QString copy = server() + u':' + dataDir() + QStringLiteral("/RIPRISTINO.fdb");
    const QStringList login{QStringLiteral("--password-file"), dbPasswordFile()};
    std::vector<CtlRun> runs;
    auto run = [&](const QStringList& args) {
        runs.push_back(ctl(args + login));
        return runs.back();
    };

    const CtlRun backup = run({QStringLiteral("backup"), backupFile, QStringLiteral("--db"), azienda()});
    ASSERT_EQ(backup.code, 0) << backup;
    EXPECT_TRUE(backup.err.contains(QStringLiteral("Backup: tabella "))) << "progress\n" << backup;
    const CtlRun restore = run({QStringLiteral("restore"), backupFile, QStringLiteral("--db"), copy});
    ASSERT_EQ(restore.code, 0) << restore;
    EXPECT_TRUE(restore.err.contains(QStringLiteral("Ripristino: tabella "))) << restore;

    const CtlRun dumpOriginal = run({QStringLiteral("schema-dump"), azienda()});
    const CtlRun dumpCopy = run({QStringLiteral("schema-dump"), copy});
    ASSERT_EQ(dumpOriginal.code, 0) << dumpOriginal;
    EXPECT_FALSE(dumpOriginal.out.isEmpty());
    EXPECT_EQ(dumpCopy.out, dumpOriginal.out);
    const QStringList rows = DocumentRows(*connectAs(dbuPlusOrlevoHotelBeauty));
    EXPECT_EQ(rows.filter(QStringLiteral("MOVFISC:")).size(), 6);
    Connection restored(copy, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty), dbPassword());
    restored.connect();
    EXPECT_EQ(DocumentRows(restored), rows);

    const QStringList again{QStringLiteral("restore"), backupFile, QStringLiteral("--db"), copy};
    const CtlRun existing = run(again);
    EXPECT_EQ(existing.code, 1) << existing;
    EXPECT_TRUE(existing.err.contains(QStringLiteral("esiste già: per sostituirlo usare --replace"))) << existing;
    const CtlRun inUse = run(again + QStringList{QStringLiteral("--replace")});
    EXPECT_EQ(inUse.code, 1) << inUse;
    EXPECT_TRUE(inUse.err.contains(QStringLiteral("non rendono possibile ripristinare il database"))) << inUse;
    EXPECT_EQ(DocumentRows(restored), rows) << "the database in use was left alone";
    restored.disconnect();
    const CtlRun replaced = run(again + QStringList{QStringLiteral("--replace")});
    EXPECT_EQ(replaced.code, 0) << replaced;

    // A damaged backup replaces nothing: the database stays as it was.
    QFile whole(backupFile);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray half = whole.read(whole.size() / 2);
    const QString damaged = dataDir() + QStringLiteral("/danneggiato.fbk");
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(half);
    cut.close();
    const CtlRun bad = run({QStringLiteral("restore"), damaged, QStringLiteral("--db"), copy, QStringLiteral("--replace")});
    EXPECT_EQ(bad.code, 1) << bad;
    restored.connect();
    EXPECT_EQ(DocumentRows(restored), rows);
    EXPECT_FALSE(QFileInfo::exists(dataDir() + QStringLiteral("/.RIPRISTINO.fdb.ripristino"))) << "no scratch left";
    const CtlRun badNew = run({QStringLiteral("restore"), damaged, QStringLiteral("--db"),
                               server() + u':' + dataDir() + QStringLiteral("/NUOVO.fdb")});
    EXPECT_EQ(badNew.code, 1) << badNew;
    EXPECT_TRUE(badNew.err.contains(QStringLiteral("è incompleto o danneggiato"))) << badNew;
    EXPECT_FALSE(QFileInfo::exists(dataDir() + QStringLiteral("/NUOVO.fdb"))) << "no half database";

    for (const CtlRun& r : runs)
        EXPECT_FALSE(r.out.contains(dbPassword()) || r.err.contains(dbPassword())) << "never shown";
}

// The server stopped while a receipt is being written (rows written, not committed): the
// writer gets a clear error, and after the restart there is no half document, the series is
// neither held nor advanced, and the next receipt takes the number the lost one had.
TEST_F(ServerTest, ServerStoppedInTheMiddleOfAReceiptLeavesNoHalfDocument)
{
    ASSERT_EQ(serverSetup().code, 0);
    const int id = receiptSeries();
    TParamList settings;
    TParametriAzienda store(QStringLiteral("AZIENDA"), settings, TParamList(), QStringLiteral("POSTAZIONE1"));
    TImpostazioniDocumenti imp;
    imp.utente = QStringLiteral("MARIO");
    imp.postazione = QStringLiteral("POSTAZIONE1");
    TScelteDocumento scelte;
    scelte.tipoDocIndex = 1;
    scelte.sezionale = id;
    scelte.importoRiscosso = Currency::fromDouble(12.2);
    auto scrivi = [&](Connection& conn, bool fermaIlServer) {
        TAziendaContext c;
        c.company = &conn;
        c.parametri = &store;
        c.host = QStringLiteral("PC-CASSA");
        c.registerClient = false;
        TAzienda azienda(c);
        TFattura1 d;
        TTransazioneDocumento tx(azienda, conn, imp);
        d.ParametriComuni(tx, scelte);
        d.AggiungiLinea(QStringLiteral("Coperto"), Currency::fromDouble(12.2), Currency::fromDouble(22),
                        Currency::fromDouble(22), false, 1, {}, {});
        TScritturaDocumento().Scrivi(tx, d);
        if (fermaIlServer)
            killServer();
        tx.Commit();
        return d.num;
    };

    auto writer = connectAs(dbuPlusOrlevoHotelBeauty);
    try {
        scrivi(*writer, true);
        FAIL() << "the receipt was committed through a stopped server";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Connessione al database persa"))) << e.message().toStdString();
    }
    writer.reset();

    ASSERT_TRUE(startServer());
    for (const char* table : {"MOVFISC", "LINEEFATTURE", "MOVPAG"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
    EXPECT_EQ(count(QStringLiteral("SELECT PROSSIMONUMERO FROM SEZIONALI WHERE ID = %1").arg(id)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SEZIONALI WHERE ID = %1 AND LOCKEDBY IS NOT NULL").arg(id)), 0)
        << "the series is not left held";
    auto again = connectAs(dbuPlusOrlevoHotelBeauty);
    EXPECT_EQ(scrivi(*again, false), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MOVFISC")), 1);
}

} // namespace
} // namespace variz::test
