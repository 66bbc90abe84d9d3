#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/namevaluefile.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace variz::test {
namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(content);
}

template <typename F>
QString errorOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("<nessun errore>");
}

// A configuration folder of its own, with helpers to describe editions in it.
class DBAccessConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        TDBAccess::SetConfigDir(m_dir.filePath(QStringLiteral("etc")));
        QDir().mkpath(TDBAccess::ConfigDir());
    }
    void TearDown() override { TDBAccess::SetConfigDir({}); }

    // The edition installed in its own folder, with a DBAccess.ini of the given content
    // (none when content is null).
    QString install(int edition, const QByteArray& dbAccessIni)
    {
        const QString folder = m_dir.filePath(QStringLiteral("inst%1").arg(edition));
        QDir().mkpath(folder);
        writeFile(TDBAccess::EditionSettingsFile(edition), "InstallPath=" + folder.toUtf8() + "\n");
        if (!dbAccessIni.isNull())
            writeFile(TDBAccess::DBAccessIniFile(folder), dbAccessIni);
        return folder;
    }

    QTemporaryDir m_dir;
};

TEST(DBAccessNames, EditionNames)
{
    struct Case { int ed; const char* name; const char* shortName; const char* prefix; };
    const Case cases[] = {
        {1, "Stayvane", "Variz", "H_"},  {2, "Orlevo", "Orlevo", "O_"}, {3, "Rezu", "Rezu", "P_"},
        {4, "Glowvane", "Dirodo", "B_"}, {5, "Shorevane", "Beach", "S_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ed);
        EXPECT_EQ(TDBAccess::GetPrgName(c.ed), QString::fromUtf8(c.name));
        EXPECT_EQ(TDBAccess::RecoveryDir(c.ed), QString::fromUtf8(c.shortName));
        EXPECT_EQ(TDBAccess::AliasPrefix(c.ed), QString::fromUtf8(c.prefix));
        EXPECT_EQ(TDBAccess::GetPrgVersion(QString::fromUtf8(c.name)), c.ed);
    }
}

TEST(DBAccessNames, EditionsOutsideOneToFiveAreRefused)
{
    for (int ed : {0, 6, -1}) {
        SCOPED_TRACE(ed);
        const QString expected = QStringLiteral("PrgVersion non valido!");
        EXPECT_EQ(errorOf([&] { TDBAccess::GetPrgName(ed); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess::RecoveryDir(ed); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess::AliasCfg(ed); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess::AliasGlobal(ed); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess::AliasTemp(ed); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess::AliasAzienda(ed, QStringLiteral("X")); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess::AliasAlt(ed, QString()); }), expected);
        EXPECT_EQ(errorOf([&] { TDBAccess().GetDBServer(ed); }), expected);
    }
}

TEST(DBAccessNames, GetPrgVersionTrimsAndIgnoresCase)
{
    EXPECT_EQ(TDBAccess::GetPrgVersion(QStringLiteral("  STAYVANE \t")), 1);
    EXPECT_EQ(TDBAccess::GetPrgVersion(QStringLiteral("shoreVANE")), 5);
    EXPECT_EQ(errorOf([] { TDBAccess::GetPrgVersion(QStringLiteral("  Hotel MANAGER ")); }),
              QStringLiteral("Programma sconosciuto (hotel manager)!"));
    EXPECT_EQ(errorOf([] { TDBAccess::GetPrgVersion(QString()); }), QStringLiteral("Programma sconosciuto ()!"));
}

TEST(DBAccessNames, DatabaseUsers)
{
    const std::pair<TDBUser, const char*> users[] = {
        {dbuPlusOrlevoHotelBeauty, "VARIZ_MAINAPP"}, {dbuConfig, "VARIZ_CONFIG"}, {dbuEditors, "VARIZ_EDITORS"},
        {dbuBackup, "VARIZ_BACKUP"},                 {dbuRestore, "VARIZ_RESTORE"}, {dbuUnknown, ""},
    };
    for (const auto& [kind, name] : users) {
        EXPECT_EQ(TDBAccess::DBUsername(kind), QString::fromUtf8(name));
        if (kind != dbuUnknown) {
            EXPECT_EQ(TDBAccess::GetDBUser(QString::fromUtf8(name).toLower() + QStringLiteral("  ")), kind);
        }
    }
    EXPECT_EQ(TDBAccess::GetDBUser(QStringLiteral("SYSDBA")), dbuUnknown);
    EXPECT_EQ(TDBAccess::GetDBUser(QString()), dbuUnknown);
    EXPECT_EQ(TDBAccess::GetDBUser(QStringLiteral("VARIZ_")), dbuUnknown);
    EXPECT_EQ(errorOf([] { TDBAccess::DBUsername(TDBUser(6)); }), QStringLiteral("DBUser non valido!"));
    EXPECT_EQ(errorOf([] { TDBAccess::DBUsername(TDBUser(-1)); }), QStringLiteral("DBUser non valido!"));
}

TEST(DBAccessAliases, NormalizeAliasName)
{
    struct Case { const char* name; const char* expected; };
    const Case cases[] = {
        {"Hotel Bella Vista", "HOTEL~BELLA~VISTA"},
        {"abcxyz ABCXYZ 0189", "ABCXYZ~ABCXYZ~0189"},
        {"!$%&'()+,-.;[]^_{}~", "!$%&'()+,-.;[]^_{}~"},
        {"\"`´‘’‚“”„", "'''''''''"},
        {"@ÀÁÂÃÄÅàáâãäå", "AAAAAAAAAAAAA"},
        {"©Çç", "CCC"},
        {"ÆÈÉÊËæèéêë€", "EEEEEEEEEEE"},
        {"ÌÍÎÏìíîï", "IIIIIIII"},
        {"Ññ", "NN"},
        {"ÒÓÔÕÖòóôõöŒœ", "OOOOOOOOOOOO"},
        {"ÙÚÛÜùúûü", "UUUUUUUU"},
        {"ÝýÿŸ", "YYYY"},
        {"ŠšŽž", "SSZZ"},
        {" \t#*/\\:<>?|=×÷ßØøÐðÞþ", "~~~~~~~~~~~~~~~~~~~~~"},
        {"Bar 😀", "BAR~~"}, // one character, one replacement
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TDBAccess::NormalizeAliasName(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
    }
}

TEST(DBAccessAliases, CompanyAliases)
{
    struct Case { int ed; const char* company; const char* azienda; const char* alt; };
    const Case cases[] = {
        {1, "Hotel Bella Vista", "H_HOTEL~BELLA~VISTA", "H_@HOTEL~BELLA~VISTA"},
        {1, "cfg", "H_CFG~", "H_@CFG"},
        {1, "Global", "H_GLOBAL~", "H_@GLOBAL"},
        {1, "TEMP", "H_TEMP~", "H_@TEMP"},
        {1, "cfg2", "H_CFG2", "H_@CFG2"},
        {4, "Spa", "B_SPA", "B_@SPA"},
        {3, "Caffè Nero", "P_CAFFE~NERO", "P_@CAFFE~NERO"},
        {5, "Lido", "S_LIDO", "S_@LIDO"},
        {2, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        EXPECT_EQ(TDBAccess::AliasAzienda(c.ed, QString::fromUtf8(c.company)), QString::fromUtf8(c.azienda));
        EXPECT_EQ(TDBAccess::AliasAlt(c.ed, QString::fromUtf8(c.company)), QString::fromUtf8(c.alt));
    }
    EXPECT_EQ(TDBAccess::AliasCfg(5), QStringLiteral("S_CFG"));
    EXPECT_EQ(TDBAccess::AliasGlobal(2), QStringLiteral("O_GLOBAL"));
    EXPECT_EQ(TDBAccess::AliasTemp(3), QStringLiteral("P_TEMP"));
}

TEST(DBAccessAliases, EditionFromAlias)
{
    const std::pair<const char*, int> cases[] = {
        {"p_x", 3}, {"O_CFG", 2}, {"h_cfg", 1}, {"B_", 4}, {"S_@LIDO", 5},
    };
    for (const auto& [alias, ed] : cases)
        EXPECT_EQ(TDBAccess::EditionFromAlias(QString::fromUtf8(alias)), ed) << alias;
    for (const char* bad : {"X_CFG", "/srv/db/H_CFG.fdb", "", "H"})
        EXPECT_EQ(errorOf([&] { TDBAccess::EditionFromAlias(QString::fromUtf8(bad)); }),
                  QStringLiteral("Prefisso alias non valido!"))
            << bad;
}

TEST(DBAccessUsersText, OneLinePerKindAboveZero)
{
    const TDBUsers all{2, 1, 3, 1, 1, 1};
    EXPECT_EQ(TDBAccess::DBUsersToString(all, 1),
              QStringLiteral("2 Stayvane\r\n1 utility di configurazione\r\n3 editor\r\n"
                             "1 utility di backup/manutenzione\r\n1 utility di backup/manutenzione\r\n"
                             "1 utente sconosciuto\r\n"));
    EXPECT_EQ(TDBAccess::DBUsersToString(TDBUsers{-1, 0, 0, 0, 0, 4}, 4), QStringLiteral("4 utenti sconosciuti\r\n"));
    EXPECT_EQ(TDBAccess::DBUsersToString(TDBUsers{1, 0, 0, 0, 0, 0}, 0), QStringLiteral("1 programma principale\r\n"));
    EXPECT_EQ(TDBAccess::DBUsersToString(TDBUsers{}, 1), QString());
}

TEST(NameValueFile, Reading)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("DBAccess.ini"));
    struct Case { QByteArray content; const char* name; bool found; const char* value; };
    const Case cases[] = {
        {"[Server]\r\nDBServer=192.168.001.010\r\n", "DBServer", true, "192.168.001.010"},
        {"dbserver = 10.0.0.1\nDBSERVER=10.0.0.2\n", "DBServer", true, "10.0.0.1"},
        {"[DBServer]\nX=1\n", "DBServer", false, ""},
        {"DBServerX=1\nDBServer=2\n", "DBServer", true, "2"},
        {"\xEF\xBB\xBF" "DBServer=3", "DBServer", true, "3"},
        {"DBServer=\n", "DBServer", true, ""},
        {"Nome=Caff\xE8\n", "nome", true, "Caffè"}, // written on Windows
        {"Nome=Caff\xC3\xA8\n", "nome", true, "Caffè"},
        {"DBPassword=a,b;c=d \"e\"\n", "DBPassword", true, "a,b;c=d \"e\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        writeFile(file, c.content);
        bool found = !c.found;
        EXPECT_EQ(ReadNameValue(file, QString::fromUtf8(c.name), &found), QString::fromUtf8(c.value));
        EXPECT_EQ(found, c.found);
    }
    bool found = true;
    EXPECT_EQ(ReadNameValue(dir.filePath(QStringLiteral("missing.ini")), QStringLiteral("DBServer"), &found), QString());
    EXPECT_FALSE(found);
}

TEST_F(DBAccessConfig, ServersFromEachInstallation)
{
    const QString stay = install(1, "[Database]\r\nDBServer=192.168.001.010\r\n");
    install(2, "DBServer=dbserver\n");
    install(3, "DBServer=db.example.com\n");
    const QString shore = install(5, QByteArray()); // no DBAccess.ini
    // edition 4 is not installed

    TDBAccess access;
    EXPECT_EQ(access.GetDBServer(1), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(access.GetInstallPath(1), stay);
    EXPECT_EQ(access.GetDBServer(2), QString()) << "a host name yields no server";
    EXPECT_EQ(access.GetDBServer(3), QString()) << "a dotted host name yields no server";
    EXPECT_EQ(access.GetDBServer(4), QString());
    EXPECT_EQ(access.GetInstallPath(4), QString());
    EXPECT_EQ(access.GetDBServer(5), QString());
    EXPECT_EQ(access.GetInstallPath(5), shore);

    // Read once: a later change is seen by a new object only.
    writeFile(TDBAccess::DBAccessIniFile(stay), "DBServer=10.0.0.7\n");
    EXPECT_EQ(access.GetDBServer(1), QStringLiteral("192.168.1.10"));
    EXPECT_EQ(TDBAccess().GetDBServer(1), QStringLiteral("10.0.0.7"));
}

TEST_F(DBAccessConfig, LocalServer)
{
    install(1, "DBServer=127.0.0.1\n");
    install(2, "DBServer=203.0.113.1\n");
    install(3, "DBServer=127.000.000.009\n");
    TDBAccess access;
    EXPECT_TRUE(access.GetLocalDBServer(1));
    EXPECT_FALSE(access.GetLocalDBServer(2));
    EXPECT_TRUE(access.GetLocalDBServer(3));
    EXPECT_FALSE(access.GetLocalDBServer(4));
}

TEST_F(DBAccessConfig, WorkStationInfo)
{
    TDBAccess access;
    EXPECT_FALSE(access.GetWorkStationInfo(0).FIsDBServer);
    EXPECT_EQ(errorOf([&] { access.GetWorkStationInfo(1); }),
              QStringLiteral("Errore nella lettura delle chiavi di registro."));
    const QString folder = install(1, QByteArray());
    EXPECT_EQ(errorOf([&] { access.GetWorkStationInfo(1); }), QStringLiteral("Errore nella lettura del file INI."));
    EXPECT_EQ(access.GetInstallPath(1), folder);

    writeFile(TDBAccess::DBAccessIniFile(folder), "DBServer=127.0.0.1\n");
    EXPECT_TRUE(access.GetWorkStationInfo(1).FIsDBServer);
    writeFile(TDBAccess::DBAccessIniFile(folder), "DBServer=203.0.113.1\n");
    EXPECT_FALSE(access.GetWorkStationInfo(1).FIsDBServer);
    writeFile(TDBAccess::DBAccessIniFile(folder), "Altro=1\n");
    EXPECT_FALSE(access.GetWorkStationInfo(1).FIsDBServer);
}

TEST_F(DBAccessConfig, ConnectionParameters)
{
    writeFile(TDBAccess::SettingsFile(), "[DBAccess]\nDBPassword=s3gr,eto\n");
    struct Case
    {
        bool terminal;
        QByteArray configured; // DBServer of edition 1, null for none
        const char* server;    // the caller's address
        const char* before;    // the connection's database before
        const char* expected;
    };
    const Case cases[] = {
        // This computer's own server too goes through TCP: never the file behind its back.
        {false, "127.0.0.1", "", "H_CFG", "127.0.0.1:H_CFG"},
        {true, "127.0.0.1", "", "H_CFG", "127.0.0.1:H_CFG"},
        {false, "203.0.113.7", "", "H_CFG", "203.0.113.7:H_CFG"},
        {false, QByteArray(), "", "H_CFG", "H_CFG"},
        {false, "203.0.113.7", "127.000.000.001", "H_CFG", "127.0.0.1:H_CFG"},
        {true, QByteArray(), "127.0.0.1", "H_CFG", "127.0.0.1:H_CFG"},
        {false, "127.0.0.1", "203.0.113.009", "H_CFG", "203.0.113.9:H_CFG"},
        {false, "127.0.0.1", "", "203.0.113.7:H_CFG", "127.0.0.1:H_CFG"},
        {false, "192.168.001.010", "", "H_HOTEL~BELLA~VISTA", "192.168.1.10:H_HOTEL~BELLA~VISTA"},
        {false, "192.168.1.10\nDBPort=3051", "", "H_CFG", "192.168.1.10/3051:H_CFG"},
        {false, "192.168.1.10\nDBPort=70000", "", "H_CFG", "192.168.1.10:H_CFG"}, // not a port: the default
        {false, QByteArray(), "", "/srv/h.fdb", "/srv/h.fdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.configured.constData() ? c.configured.constData() : "-") + " / " + c.server
                     + (c.terminal ? " terminal" : ""));
        if (c.configured.isNull())
            QFile::remove(TDBAccess::EditionSettingsFile(1));
        else
            install(1, "DBServer=" + c.configured + "\n");
        TDBAccess access(c.terminal);
        Connection conn(QString::fromUtf8(c.before));
        access.SetConnSrvUsrPwd(conn, 1, dbuConfig, QString::fromUtf8(c.server));
        EXPECT_EQ(conn.database(), QString::fromUtf8(c.expected));
        EXPECT_EQ(conn.userName(), QStringLiteral("VARIZ_CONFIG"));
        EXPECT_EQ(conn.password(), QStringLiteral("s3gr,eto"));
        EXPECT_FALSE(conn.isConnected());
    }
}

TEST_F(DBAccessConfig, PasswordIsEmptyUntilSet)
{
    EXPECT_EQ(TDBAccess::DBPassword(), QString());
    writeFile(TDBAccess::SettingsFile(), "[DBAccess]\nDBPassword = Ab#1 ;x\n");
    EXPECT_EQ(TDBAccess::DBPassword(), QStringLiteral("Ab#1 ;x"));
}

TEST_F(DBAccessConfig, ConfigFolderFromEnvironment)
{
    TDBAccess::SetConfigDir({});
    const QByteArray old = qgetenv("VARIZ_CONFIG_DIR");
    qputenv("VARIZ_CONFIG_DIR", "/srv/variz-conf");
    EXPECT_EQ(TDBAccess::ConfigDir(), QStringLiteral("/srv/variz-conf"));
    EXPECT_EQ(TDBAccess::EditionSettingsFile(4), QStringLiteral("/srv/variz-conf/Glowvane.ini"));
    qunsetenv("VARIZ_CONFIG_DIR");
    EXPECT_EQ(TDBAccess::ConfigDir(), QStringLiteral("/etc/variz"));
    if (!old.isNull())
        qputenv("VARIZ_CONFIG_DIR", old);
}

} // namespace
} // namespace variz::test
