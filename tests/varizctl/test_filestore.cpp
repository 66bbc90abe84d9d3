// file-put, file-get, file-list and file-delete: the database's file store from the command line.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class FileStoreCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        db = copyOf(DatabaseKind::Cfg);
        open(db)->executeImmediate(QStringLiteral("DELETE FROM DBFILESYSTEM")); // the files a new database starts with
    }

    CtlRun file(const QString& command, QStringList args, const QByteArray& input = {})
    {
        return ctl(QStringList{command, QStringLiteral("--db"), db} + args, input);
    }

    QByteArray stored(const QString& name)
    {
        return value(db, QStringLiteral("SELECT CONTENUTO FROM DBFILESYSTEM WHERE NOME = ?"), {name}).toBytes();
    }

    QString db;
};

TEST_F(FileStoreCtl, BytesRoundTripThroughStdinStdoutAndFiles)
{
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary += char(i);
    binary += QByteArray("\r\n\x1a fine \xe2\x82\xac", 14);
    binary = binary.repeated(300); // larger than one blob segment

    const struct
    {
        const char* name;
        QByteArray content;
    } cases[] = {{"binario.bin", binary}, {"vuoto.txt", {}}, {"riga.txt", "una riga senza a capo"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        CtlRun r = file(QStringLiteral("file-put"), {name}, c.content);
        ASSERT_EQ(r.code, 0) << r;
        EXPECT_EQ(r.out, QStringLiteral("salvato %1 (%2 byte)\n").arg(name).arg(c.content.size()));

        // Without FILE the content goes to standard output untouched.
        QProcess p;
        start(p, {QStringLiteral("file-get"), QStringLiteral("--db"), db, name});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(p.readAllStandardOutput(), c.content);
    }

    // From a file into the store, back into another file.
    const QString source = path(QStringLiteral("sorgente.bin"));
    const QString target = path(QStringLiteral("copia.bin"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(binary.left(5000));
    }
    ASSERT_EQ(file(QStringLiteral("file-put"), {QStringLiteral("--kind"), QStringLiteral("3"),
                                               QStringLiteral("dafile.bin"), source}).code, 0);
    CtlRun r = file(QStringLiteral("file-get"), {QStringLiteral("DAFILE.BIN"), target});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.isEmpty());
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), binary.left(5000));
    EXPECT_EQ(value(db, QStringLiteral("SELECT TIPO FROM DBFILESYSTEM WHERE NOME = 'dafile.bin'")).toInt(), 3);
}

TEST_F(FileStoreCtl, OverwriteFallbackListAndDelete)
{
    const QString put = QStringLiteral("file-put"), get = QStringLiteral("file-get");
    ASSERT_EQ(file(put, {QStringLiteral("stampa.rep")}, "comune").code, 0);

    // A second save is refused unless asked for, and leaves the first content alone.
    CtlRun r = file(put, {QStringLiteral("stampa.rep")}, "altro");
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("non sovrascrivibile"))) << r;
    EXPECT_EQ(stored(QStringLiteral("stampa.rep")), QByteArray("comune"));
    ASSERT_EQ(file(put, {QStringLiteral("--overwrite"), QStringLiteral("stampa.rep")}, "nuovo").code, 0);
    EXPECT_EQ(stored(QStringLiteral("stampa.rep")), QByteArray("nuovo"));
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM WHERE NOME = 'stampa.rep'")).toInt(), 1);

    // A workstation reads the shared copy unless told not to; its own copy wins once saved.
    const QStringList ws{QStringLiteral("--workstation"), workstation()};
    EXPECT_EQ(file(get, ws + QStringList{QStringLiteral("stampa.rep")}).out, QStringLiteral("nuovo"));
    r = file(get, ws + QStringList{QStringLiteral("--no-fallback"), QStringLiteral("stampa.rep")});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.out.isEmpty());
    ASSERT_EQ(file(put, ws + QStringList{QStringLiteral("--company"), QStringLiteral("AZIENDA"), QStringLiteral("--kind"),
                                         QStringLiteral("2"), QStringLiteral("stampa.rep")},
                   "della postazione")
                  .code,
              0);
    ASSERT_EQ(file(put, ws + QStringList{QStringLiteral("stampa.rep")}, "postazione").code, 0);
    EXPECT_EQ(file(get, ws + QStringList{QStringLiteral("stampa.rep")}).out, QStringLiteral("postazione"));
    EXPECT_EQ(file(get, {QStringLiteral("stampa.rep")}).out, QStringLiteral("nuovo"));

    const struct
    {
        QStringList args;
        QString out;
    } lists[] = {
        {{}, QStringLiteral("||stampa.rep|0|1\n|POSTAZIONE1|stampa.rep|0|1\nAZIENDA|POSTAZIONE1|stampa.rep|2|1\n")},
        {{QStringLiteral("--no-company"), QStringLiteral("--no-workstation")}, QStringLiteral("||stampa.rep|0|1\n")},
        {{QStringLiteral("--company"), QStringLiteral("az*")}, QStringLiteral("AZIENDA|POSTAZIONE1|stampa.rep|2|1\n")},
        {{QStringLiteral("--kind"), QStringLiteral("2"), QStringLiteral("--invert")},
         QStringLiteral("||stampa.rep|0|1\n|POSTAZIONE1|stampa.rep|0|1\n")},
        {{QStringLiteral("altro*")}, {}},
    };
    for (const auto& l : lists) {
        r = file(QStringLiteral("file-list"), l.args);
        EXPECT_EQ(r.code, 0) << r;
        QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        lines.sort();
        QStringList expected = l.out.split(u'\n', Qt::SkipEmptyParts);
        expected.sort();
        EXPECT_EQ(lines, expected) << l.args.join(u' ').toStdString() << "\n" << r;
    }

    // Deleting the workstation's copy uncovers the shared one again; a second delete fails.
    r = file(QStringLiteral("file-delete"), ws + QStringList{QStringLiteral("stampa.rep")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(file(get, ws + QStringList{QStringLiteral("stampa.rep")}).out, QStringLiteral("nuovo"));
    r = file(QStringLiteral("file-delete"), ws + QStringList{QStringLiteral("stampa.rep")});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("non trovato"))) << r;
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM")).toInt(), 2);
}

TEST_F(FileStoreCtl, BadUsageAndMissingFiles)
{
    const struct
    {
        QStringList args;
        int code;
    } cases[] = {
        {{QStringLiteral("file-put")}, 2},
        {{QStringLiteral("file-put"), QStringLiteral("--kind"), QStringLiteral("x"), QStringLiteral("a")}, 2},
        {{QStringLiteral("file-put"), QStringLiteral("--language"), QStringLiteral("0"), QStringLiteral("a")}, 2},
        {{QStringLiteral("file-put"), QStringLiteral("--sconosciuta"), QStringLiteral("a")}, 2},
        {{QStringLiteral("file-put"), QStringLiteral("a"), path(QStringLiteral("manca.bin"))}, 1},
        {{QStringLiteral("file-get"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, 2},
        {{QStringLiteral("file-get"), QStringLiteral("mai-salvato")}, 1},
        {{QStringLiteral("file-list"), QStringLiteral("--company"), QStringLiteral("A"), QStringLiteral("--no-company")}, 2},
        {{QStringLiteral("file-list"), QStringLiteral("--kind"), QStringLiteral("1,x")}, 2},
        {{QStringLiteral("file-delete")}, 2},
        {{QStringLiteral("file-delete"), QStringLiteral("mai-salvato")}, 1},
    };
    for (const auto& c : cases) {
        const CtlRun r = file(c.args.first(), c.args.mid(1), "contenuto");
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << "\n" << r;
        EXPECT_FALSE(r.err.isEmpty()) << c.args.join(u' ').toStdString();
    }
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM")).toInt(), 0);

    // A file that is not in the store leaves the target file as it was.
    const QString target = path(QStringLiteral("esistente.txt"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("da conservare");
    }
    EXPECT_EQ(file(QStringLiteral("file-get"), {QStringLiteral("mai-salvato"), target}).code, 1);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("da conservare"));

    // A database that does not exist is an error, not a new empty file.
    const QString missing = path(QStringLiteral("manca.fdb"));
    const CtlRun r = ctl({QStringLiteral("file-list"), QStringLiteral("--db"), missing});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
} // namespace variz::test
