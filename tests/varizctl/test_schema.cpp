// newdb, schema-update, schema-version and schema-dump.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class SchemaCtl : public CtlFixture
{
protected:
    QString dump(const QString& db)
    {
        const CtlRun r = ctl({QStringLiteral("schema-dump"), db});
        EXPECT_EQ(r.code, 0) << r;
        return r.out;
    }
};

TEST_F(SchemaCtl, NewdbBuildsWhatTheUpdaterBuildsAndRefusesAnExistingFile)
{
    const QString made = path(QStringLiteral("nuovo/cfg.fdb"));
    QDir().mkpath(path(QStringLiteral("nuovo")));
    const QString version = QString::number(SupportedVersion(DatabaseKind::Cfg));
    CtlRun r = ctl({QStringLiteral("newdb"), QStringLiteral("cfg"), made, QStringLiteral("--company"),
                    QStringLiteral("Hotel Àlba"), QStringLiteral("--workstation"), QStringLiteral("RECEPTION")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, made + u' ' + version + u'\n');
    EXPECT_TRUE(r.err.contains(QStringLiteral("100%"))) << "progress goes to stderr\n" << r;

    r = ctl({QStringLiteral("schema-version"), made});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, version + u'\n');
    EXPECT_EQ(value(made, QStringLiteral("SELECT COUNT(*) FROM AZIENDE WHERE NOME = ?"), {QStringLiteral("Hotel Àlba")})
                  .toInt(),
              1);
    EXPECT_EQ(value(made, QStringLiteral("SELECT COUNT(*) FROM POSTAZIONI WHERE HOST = 'RECEPTION'")).toInt(), 1);

    // The same schema as a database the library creates, and an update changes nothing.
    const QString schema = dump(made);
    EXPECT_TRUE(schema.contains(QStringLiteral("DBFILESYSTEM"))) << schema.left(500).toStdString();
    EXPECT_EQ(schema, dump(copyOf(DatabaseKind::Cfg)));
    r = ctl({QStringLiteral("schema-update"), QStringLiteral("cfg"), made});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, version + u'\n');
    EXPECT_EQ(dump(made), schema);

    // A second newdb on the same file leaves it as it is.
    r = ctl({QStringLiteral("newdb"), QStringLiteral("cfg"), made});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(value(made, QStringLiteral("SELECT COUNT(*) FROM AZIENDE WHERE NOME = ?"), {QStringLiteral("Hotel Àlba")})
                  .toInt(),
              1);

    // Each kind has its own version.
    const QString company = path(QStringLiteral("azienda.fdb"));
    r = ctl({QStringLiteral("newdb"), QStringLiteral("azienda"), company});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(ctl({QStringLiteral("schema-version"), company}).out,
              QString::number(SupportedVersion(DatabaseKind::Azienda)) + u'\n');
}

TEST_F(SchemaCtl, UpdateBringsAnOlderDatabaseUpAndRefusesANewerOne)
{
    // A configuration database stopped at its first step.
    const QString old = path(QStringLiteral("vecchio.fdb"));
    NewDatabaseOptions options;
    options.workstation = workstation();
    options.update.reconnectDelayMs = 0;
    options.update.targetVersion = StartingVersion(DatabaseKind::Cfg) + 1;
    ASSERT_LT(options.update.targetVersion, SupportedVersion(DatabaseKind::Cfg));
    CreateNewDatabase(old, DatabaseKind::Cfg, options);
    EXPECT_EQ(ctl({QStringLiteral("schema-version"), old}).out, QString::number(options.update.targetVersion) + u'\n');

    CtlRun r = ctl({QStringLiteral("schema-update"), QStringLiteral("configurazione"), old});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QString::number(SupportedVersion(DatabaseKind::Cfg)) + u'\n');
    EXPECT_EQ(dump(old), dump(copyOf(DatabaseKind::Cfg, QStringLiteral("riferimento.fdb"))));

    // A database of a later program version is not touched.
    const QString newer = copyOf(DatabaseKind::Cfg, QStringLiteral("futuro.fdb"));
    open(newer)->executeImmediate(QStringLiteral("ALTER SEQUENCE DBVERSION RESTART WITH %1")
                                      .arg(SupportedVersion(DatabaseKind::Cfg) + 5));
    r = ctl({QStringLiteral("schema-update"), QStringLiteral("cfg"), newer});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(ctl({QStringLiteral("schema-version"), newer}).out,
              QString::number(SupportedVersion(DatabaseKind::Cfg) + 5) + u'\n');
}

TEST_F(SchemaCtl, BadUsageAndDatabasesWithoutASchema)
{
    const QString empty = path(QStringLiteral("vuoto.fdb"));
    ASSERT_EQ(ctl({QStringLiteral("createdb"), empty}).code, 0);
    const QString missing = path(QStringLiteral("manca.fdb"));
    const struct
    {
        QStringList args;
        int code;
    } cases[] = {
        {{QStringLiteral("newdb"), QStringLiteral("magazzino"), path(QStringLiteral("x.fdb"))}, 2},
        {{QStringLiteral("newdb"), QStringLiteral("cfg")}, 2},
        {{QStringLiteral("schema-update"), empty}, 2},
        {{QStringLiteral("schema-version"), empty, empty}, 2},
        {{QStringLiteral("schema-dump"), QStringLiteral("--sconosciuta")}, 2},
        {{QStringLiteral("schema-update"), QStringLiteral("alt")}, 2},
        // Without a database: the program's, missing in a fresh home, is named and not made.
        {{QStringLiteral("schema-dump")}, 1},
        {{QStringLiteral("schema-update"), QStringLiteral("cfg")}, 1},
        {{QStringLiteral("schema-version"), empty}, 1},
        {{QStringLiteral("schema-version"), missing}, 1},
        {{QStringLiteral("schema-update"), QStringLiteral("cfg"), missing}, 1},
        {{QStringLiteral("schema-dump"), missing}, 1},
    };
    for (const auto& c : cases) {
        const CtlRun r = ctl(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << "\n" << r;
        EXPECT_FALSE(r.err.isEmpty()) << c.args.join(u' ').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.fdb"))));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(QDir(isolated().dataHome()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
} // namespace variz::test
