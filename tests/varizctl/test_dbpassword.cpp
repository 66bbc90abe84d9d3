// The database password of every command that opens a database: from --password-file or
// VARIZ_DB_PASSWORD, never from the command line.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class DbPasswordCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        db = copyOf(DatabaseKind::Cfg);
        passwordFile = path(QStringLiteral("db.pwd"));
        QFile f(passwordFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Pw-Db-7\r\nseconda riga ignorata\n");
    }

    int rowsOf(const QString& key)
    {
        return value(db, QStringLiteral("SELECT COUNT(*) FROM PARAMETRI WHERE ID_PARAMETRO = ?"), {key}).toInt();
    }

    QString insertSql(const QString& key) const
    {
        return QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                              "VALUES ('AZIENDA', NULL, '%1', 'x')")
            .arg(key);
    }

    QString db;
    QString passwordFile;
};

TEST_F(DbPasswordCtl, APasswordOnTheCommandLineIsRefusedBeforeAnythingIsDone)
{
    const QString secret = QStringLiteral("Pw-Visibile-9");
    const QString newDb = path(QStringLiteral("nuovo.fdb"));
    const QString content = path(QStringLiteral("contenuto.txt"));
    {
        QFile f(content);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenuto");
    }
    const QString pw = QStringLiteral("--password");
    const QString dbPw = QStringLiteral("--db-password");
    const QString onDb = QStringLiteral("--db");
    const QStringList cases[] = {
        {QStringLiteral("sql"), onDb, db, pw, secret, insertSql(QStringLiteral("H_DallaRiga"))},
        {QStringLiteral("sql"), onDb, db, pw + u'=' + secret, insertSql(QStringLiteral("H_DallaRiga"))},
        {QStringLiteral("createdb"), newDb, pw, secret},
        {QStringLiteral("dbinfo"), QStringLiteral("--create"), pw, secret},
        {QStringLiteral("dbinfo"), newDb, QStringLiteral("--create"), dbPw + u'=' + secret},
        {QStringLiteral("newdb"), QStringLiteral("cfg"), newDb, pw, secret},
        {QStringLiteral("schema-update"), QStringLiteral("cfg"), db, pw, secret},
        {QStringLiteral("schema-version"), db, pw, secret},
        {QStringLiteral("schema-dump"), db, pw, secret},
        {QStringLiteral("users-list"), onDb, db, dbPw, secret},
        {QStringLiteral("locks-list"), onDb, db, dbPw, secret},
        {QStringLiteral("locks-remove"), QStringLiteral("--all-dead"), onDb, db, dbPw, secret},
        {QStringLiteral("series-next"), QStringLiteral("FT"), onDb, db, dbPw, secret},
        {QStringLiteral("userlog"), onDb, db, dbPw, secret},
        {QStringLiteral("file-list"), onDb, db, dbPw, secret},
        {QStringLiteral("file-put"), onDb, db, dbPw, secret, QStringLiteral("DALLARIGA.TXT"), content},
        {QStringLiteral("file-get"), onDb, db, pw, secret, QStringLiteral("DALLARIGA.TXT")},
        {QStringLiteral("file-delete"), onDb, db, dbPw, secret, QStringLiteral("DALLARIGA.TXT")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CtlRun r = ctl(args);
        EXPECT_EQ(r.code, 2) << r;
        EXPECT_TRUE(r.err.contains(QStringLiteral("--password-file"))) << r;
        EXPECT_TRUE(r.err.contains(QStringLiteral("VARIZ_DB_PASSWORD"))) << r;
        EXPECT_FALSE(r.err.contains(secret) || r.out.contains(secret)) << r;
        EXPECT_TRUE(r.out.isEmpty()) << r;
    }
    EXPECT_FALSE(QFileInfo::exists(newDb));
    EXPECT_TRUE(QDir(isolated().dataHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty())
        << "dbinfo --create made the default databases";
    EXPECT_EQ(rowsOf(QStringLiteral("H_DallaRiga")), 0);
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM WHERE NOME = 'DALLARIGA.TXT'")).toInt(), 0);
}

TEST_F(DbPasswordCtl, ThePasswordComesFromTheFileOrTheEnvironment)
{
    const QString missingFile = path(QStringLiteral("manca.pwd"));
    const QString count = QStringLiteral("SELECT COUNT(*) AS N FROM PARAMETRI WHERE ID_PARAMETRO = 'H_Nessuna'");
    const struct
    {
        const char* name;
        QStringList args;
        QString envPassword;
        int code;
    } cases[] = {
        {"neither", {}, {}, 0},
        {"from the file", {QStringLiteral("--password-file"), passwordFile}, {}, 0},
        {"from the environment", {}, QStringLiteral("Pw-Db-7"), 0},
        {"the file wins", {QStringLiteral("--password-file=") + passwordFile}, QStringLiteral("altra"), 0},
        {"an unreadable file", {QStringLiteral("--password-file"), missingFile}, QStringLiteral("Pw-Db-7"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.envPassword.isEmpty())
            env().remove(QStringLiteral("VARIZ_DB_PASSWORD"));
        else
            env().insert(QStringLiteral("VARIZ_DB_PASSWORD"), c.envPassword);
        const CtlRun r = ctl(QStringList{QStringLiteral("sql"), QStringLiteral("--db"), db} + c.args + QStringList{count});
        EXPECT_EQ(r.code, c.code) << r;
        if (c.code == 0) {
            EXPECT_EQ(r.out, QStringLiteral("N\n0\n")) << r;
        } else {
            EXPECT_TRUE(r.err.contains(missingFile)) << r;
            EXPECT_TRUE(r.out.isEmpty()) << r;
        }
    }
    env().remove(QStringLiteral("VARIZ_DB_PASSWORD"));

    // A file that cannot be read stops the command before it writes or creates anything.
    const QString newDb = path(QStringLiteral("nuovo.fdb"));
    const QString noFile[] = {QStringLiteral("--password-file"), missingFile};
    const QStringList writes[] = {
        {QStringLiteral("sql"), QStringLiteral("--db"), db, insertSql(QStringLiteral("H_SenzaFile"))},
        {QStringLiteral("createdb"), newDb},
        {QStringLiteral("dbinfo"), newDb, QStringLiteral("--create")},
        {QStringLiteral("newdb"), QStringLiteral("cfg"), newDb},
    };
    for (const QStringList& w : writes) {
        SCOPED_TRACE(w.join(u' ').toStdString());
        const CtlRun r = ctl(w + QStringList{noFile[0], noFile[1]});
        EXPECT_EQ(r.code, 1) << r;
        EXPECT_TRUE(r.err.contains(missingFile)) << r;
    }
    EXPECT_EQ(rowsOf(QStringLiteral("H_SenzaFile")), 0);
    EXPECT_FALSE(QFileInfo::exists(newDb));

    // With a readable file the same commands do their work.
    CtlRun r = ctl({QStringLiteral("sql"), QStringLiteral("--db"), db, insertSql(QStringLiteral("H_ConFile")),
                    QStringLiteral("--password-file"), passwordFile});
    EXPECT_EQ(r.code, 0) << r;
    EXPECT_EQ(rowsOf(QStringLiteral("H_ConFile")), 1);
    r = ctl({QStringLiteral("newdb"), QStringLiteral("cfg"), newDb, QStringLiteral("--password-file"), passwordFile});
    EXPECT_EQ(r.code, 0) << r;
    EXPECT_TRUE(QFileInfo::exists(newDb));
}

} // namespace
} // namespace variz::test
