// setting-set, setting-get, settings-dump, settings-reseal and key-create with the installation
// key found where the program looks for it by default (the isolated home).
#include "ctlfixture.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <sys/stat.h>

namespace variz::test {
namespace {

class SettingsCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        db = copyOf(DatabaseKind::Cfg);
    }

    CtlRun run(const QString& command, const QStringList& args, const QByteArray& input = {})
    {
        return ctl(QStringList{command} + args + QStringList{QStringLiteral("--db"), db, QStringLiteral("--workstation"),
                                                            workstation()},
                   input);
    }

    QString stored(const QString& key)
    {
        return value(db, QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
                                        "AND ID_POSTAZIONE IS NULL AND ID_PARAMETRO = ?"),
                     {key})
            .toString();
    }

    static bool shows(const CtlRun& r, const QString& text) { return r.out.contains(text) || r.err.contains(text); }

    QString db;
};

TEST_F(SettingsCtl, SecretsAreSealedNeverShownAndHiddenInTheDump)
{
    const QString key = QStringLiteral("H_GIESFTPPassword");
    const QString secret = QStringLiteral("Pàss-Segreta-42");

    // Without the installation key a secret is refused, not stored in clear.
    CtlRun r = run(QStringLiteral("setting-set"), {key, secret});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(defaultKeyFile())) << r;
    EXPECT_FALSE(QFileInfo::exists(defaultKeyFile())) << "the key is never made on the spot";
    EXPECT_TRUE(stored(key).isEmpty());

    const auto codec = AesGcmSecretCodec::FromKeyFile(defaultKeyFile());
    const struct
    {
        const char* name;
        QStringList args;
        QByteArray input;
    } writes[] = {
        {"value as argument", {key, secret}, {}},
        {"value from standard input", {key, QStringLiteral("-")}, secret.toUtf8() + "\nseconda riga\n"},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        ASSERT_EQ(run(QStringLiteral("setting-set"), {key, QStringLiteral("vecchia")}).code, 0);
        r = run(QStringLiteral("setting-set"), w.args, w.input);
        ASSERT_EQ(r.code, 0) << r;
        EXPECT_FALSE(shows(r, secret)) << r;
        const QString row = stored(key);
        EXPECT_TRUE(row.startsWith(SecretCodec::SealPrefix())) << row.toStdString();
        EXPECT_EQ(codec->Open(row, key), secret);
    }

    // An empty standard input is no value: the stored secret stays.
    const QString sealed = stored(key);
    r = run(QStringLiteral("setting-set"), {key, QStringLiteral("-")});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_EQ(stored(key), sealed);

    r = run(QStringLiteral("setting-get"), {key});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(shows(r, secret) || shows(r, stored(key))) << r;
    // The refusal does not depend on how the name is spelt.
    EXPECT_EQ(run(QStringLiteral("setting-get"), {key.toLower()}).code, 1);

    // An ordinary setting next to it is shown as stored.
    ASSERT_EQ(run(QStringLiteral("setting-set"), {QStringLiteral("H_GIESFTPHost"), QStringLiteral("ftp.esempio.it")}).code, 0);
    EXPECT_EQ(run(QStringLiteral("setting-get"), {QStringLiteral("H_GIESFTPHost")}).out, QStringLiteral("ftp.esempio.it\n"));

    // The dump opens the secret only to hide it.
    r = run(QStringLiteral("settings-dump"), {});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"gies_FTPPAssword\": \"***\""))) << r;
    EXPECT_FALSE(shows(r, secret) || shows(r, stored(key))) << r;
    EXPECT_TRUE(r.err.isEmpty()) << r;

    // Without the key the secret cannot be opened: the dump says why it shows it empty.
    ASSERT_TRUE(QFile::remove(defaultKeyFile()));
    r = run(QStringLiteral("settings-dump"), {});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"gies_FTPPAssword\": \"\""))) << r;
    EXPECT_TRUE(r.err.contains(defaultKeyFile())) << r;
    EXPECT_FALSE(QFileInfo::exists(defaultKeyFile()));
}

TEST_F(SettingsCtl, ResealUsesTheDefaultKeyAndWritesEveryLegacySecret)
{
    {
        auto c = open(db);
        c->executeImmediate(QStringLiteral(
            "INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
            "VALUES ('AZIENDA', NULL, 'H_GIESFTPPassword', 'in-chiaro')"));
    }
    CtlRun r = ctl({QStringLiteral("settings-reseal"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_EQ(stored(QStringLiteral("H_GIESFTPPassword")), QStringLiteral("in-chiaro"));

    const auto codec = AesGcmSecretCodec::FromKeyFile(defaultKeyFile());
    r = ctl({QStringLiteral("settings-reseal"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("segreti cifrati: 1\n"));
    EXPECT_EQ(codec->Open(stored(QStringLiteral("H_GIESFTPPassword")), QStringLiteral("H_GIESFTPPassword")),
              QStringLiteral("in-chiaro"));
    // Nothing left to do the second time.
    EXPECT_EQ(ctl({QStringLiteral("settings-reseal"), QStringLiteral("--db"), db}).out, QStringLiteral("segreti cifrati: 0\n"));

    // A key named in the environment takes the place of the default one.
    env().insert(QStringLiteral("VARIZ_INSTALLATION_KEY"), path(QStringLiteral("altra.key")));
    r = ctl({QStringLiteral("settings-reseal"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(path(QStringLiteral("altra.key")))) << r;
}

// The permission bits of path; -1 when it does not exist.
int modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SettingsCtl, KeyCreateMakesTheKeyOnceAndSecretsAreSealedWithIt)
{
    const QString key = QStringLiteral("H_GIESFTPPassword");
    const QString secret = QStringLiteral("Pàss-Chiave-1");
    const QString named = path(QStringLiteral("chiavi/nuove/installation.key"));
    const QString fromEnv = path(QStringLiteral("ambiente/variz.key"));
    const struct
    {
        const char* name;
        QStringList args;   // of key-create; setting-set gets the same --key-file
        QString envKey;     // VARIZ_INSTALLATION_KEY
        QString file;
        QStringList newFolders;
    } cases[] = {
        {"default place", {}, {}, defaultKeyFile(), {isolated().configHome() + QStringLiteral("/variz")}},
        {"named file", {QStringLiteral("--key-file"), named}, {}, named,
         {path(QStringLiteral("chiavi")), path(QStringLiteral("chiavi/nuove"))}},
        {"named by the environment", {}, fromEnv, fromEnv, {path(QStringLiteral("ambiente"))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.envKey.isEmpty())
            env().remove(QStringLiteral("VARIZ_INSTALLATION_KEY"));
        else
            env().insert(QStringLiteral("VARIZ_INSTALLATION_KEY"), c.envKey);
        CtlRun r = ctl(QStringList{QStringLiteral("key-create")} + c.args);
        ASSERT_EQ(r.code, 0) << r;
        // The path, never the key.
        EXPECT_EQ(r.out, c.file + u'\n');
        EXPECT_TRUE(r.err.isEmpty()) << r;
        EXPECT_EQ(modeOf(c.file), 0600);
        const QByteArray made = bytesOf(c.file);
        EXPECT_EQ(made.size(), 32);
        for (const QString& folder : c.newFolders)
            EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
        // Nothing else is left next to it.
        EXPECT_EQ(QDir(QFileInfo(c.file).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(c.file).fileName()});

        // A second run refuses and leaves the key as it was.
        r = ctl(QStringList{QStringLiteral("key-create")} + c.args);
        EXPECT_EQ(r.code, 1) << r;
        EXPECT_TRUE(r.err.contains(c.file)) << r;
        EXPECT_TRUE(r.out.isEmpty()) << r;
        EXPECT_EQ(bytesOf(c.file), made);
        EXPECT_EQ(modeOf(c.file), 0600);

        // A secret is now sealed under that key.
        r = run(QStringLiteral("setting-set"), QStringList{key, secret} + c.args);
        ASSERT_EQ(r.code, 0) << r;
        EXPECT_EQ(AesGcmSecretCodec::FromKeyFile(c.file)->Open(stored(key), key), secret);
    }
    env().remove(QStringLiteral("VARIZ_INSTALLATION_KEY"));
}

TEST_F(SettingsCtl, TheInstallationKeyFollowsXdgConfigHomeAndStillReadsTheOldPlace)
{
    const QString key = QStringLiteral("H_GIESFTPPassword");
    const QString current = defaultKeyFile();                 // $XDG_CONFIG_HOME/variz
    const QString legacy = isolated().legacyKeyFile();        // ~/.config/variz
    const QString named = path(QStringLiteral("ambiente.key")); // VARIZ_INSTALLATION_KEY
    const struct
    {
        const char* name;
        std::optional<QString> xdg;   // XDG_CONFIG_HOME; nullopt leaves the isolated one
        QStringList existing;         // keys made before the run
        QString envKey;
        QString used;                 // the key that key-create names and the secret is sealed with
    } cases[] = {
        {"nothing yet: the configuration home", std::nullopt, {}, {}, current},
        {"a key left at the old place only", std::nullopt, {legacy}, {}, legacy},
        {"a key at both places: the configuration home's", std::nullopt, {legacy, current}, {}, current},
        {"the environment wins over both", std::nullopt, {legacy, current}, named, named},
        {"no XDG_CONFIG_HOME: the old place", QString(), {}, {}, legacy},
        {"a relative XDG_CONFIG_HOME is ignored", QStringLiteral("relativa/config"), {}, {}, legacy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : {current, legacy, named})
            QFile::remove(f);
        for (const QString& f : c.existing)
            AesGcmSecretCodec::FromKeyFile(f);
        if (c.envKey.isEmpty())
            env().remove(QStringLiteral("VARIZ_INSTALLATION_KEY"));
        else
            env().insert(QStringLiteral("VARIZ_INSTALLATION_KEY"), c.envKey);
        if (!c.xdg)
            env().insert(QStringLiteral("XDG_CONFIG_HOME"), isolated().configHome());
        else if (c.xdg->isEmpty())
            env().remove(QStringLiteral("XDG_CONFIG_HOME"));
        else
            env().insert(QStringLiteral("XDG_CONFIG_HOME"), *c.xdg);

        CtlRun r = ctl({QStringLiteral("key-create")});
        if (c.existing.contains(c.used) || c.used == named) {
            // An existing key is named, never replaced nor joined by a second one.
            EXPECT_EQ(r.code, c.used == named ? 0 : 1) << r;
            EXPECT_TRUE((r.out + r.err).contains(c.used)) << r;
        } else {
            ASSERT_EQ(r.code, 0) << r;
            EXPECT_EQ(r.out, c.used + u'\n');
        }
        for (const QString& f : {current, legacy})
            EXPECT_EQ(QFileInfo::exists(f), f == c.used || c.existing.contains(f)) << f.toStdString();

        const QString secret = QStringLiteral("Segreta-%1").arg(QString::fromLatin1(c.name));
        r = run(QStringLiteral("setting-set"), {key, secret});
        ASSERT_EQ(r.code, 0) << r;
        EXPECT_EQ(AesGcmSecretCodec::FromKeyFile(c.used)->Open(stored(key), key), secret);
    }
    env().remove(QStringLiteral("VARIZ_INSTALLATION_KEY"));
    env().insert(QStringLiteral("XDG_CONFIG_HOME"), isolated().configHome());
}

TEST_F(SettingsCtl, KeyCreateNeverFollowsNorReplacesWhatIsThere)
{
    // A link, even one that leads nowhere, is something there: refused, and its target is
    // not created.
    const QString target = path(QStringLiteral("altrove.key"));
    const QString link = path(QStringLiteral("collegamento.key"));
    ASSERT_TRUE(QFile::link(target, link));
    CtlRun r = ctl({QStringLiteral("key-create"), QStringLiteral("--key-file"), link});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);

    // Any file at all: not even looked at as a key.
    const QString other = path(QStringLiteral("altro.txt"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non una chiave");
    }
    r = ctl({QStringLiteral("key-create"), QStringLiteral("--key-file"), other});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_EQ(bytesOf(other), QByteArray("non una chiave"));

    EXPECT_EQ(ctl({QStringLiteral("key-create"), QStringLiteral("avanzo")}).code, 2);
    EXPECT_EQ(ctl({QStringLiteral("key-create"), QStringLiteral("--key-file")}).code, 2);
    EXPECT_FALSE(QFileInfo::exists(defaultKeyFile()));
}

TEST_F(SettingsCtl, BadUsage)
{
    const struct
    {
        QStringList args;
        int code;
    } cases[] = {
        {{QStringLiteral("setting-set"), QStringLiteral("H_Prova")}, 2},
        {{QStringLiteral("setting-set"), QStringLiteral("H_Prova"), QStringLiteral("1"), QStringLiteral("--level"),
          QStringLiteral("nessuno")},
         2},
        {{QStringLiteral("setting-get")}, 2},
        {{QStringLiteral("settings-dump"), QStringLiteral("--edition"), QStringLiteral("Ignota")}, 2},
        {{QStringLiteral("settings-dump"), QStringLiteral("avanzo")}, 2},
        {{QStringLiteral("settings-reseal"), QStringLiteral("avanzo")}, 2},
    };
    for (const auto& c : cases) {
        const CtlRun r = ctl(c.args + QStringList{QStringLiteral("--db"), db});
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << "\n" << r;
    }
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM PARAMETRI WHERE ID_PARAMETRO = 'H_Prova'")).toInt(), 0);

    // A database that is missing is named, and not created.
    const QString missing = path(QStringLiteral("manca.fdb"));
    for (const QString& command : {QStringLiteral("setting-get"), QStringLiteral("settings-dump")}) {
        QStringList args{command, QStringLiteral("--db"), missing};
        if (command == u"setting-get")
            args << QStringLiteral("H_Prova");
        const CtlRun r = ctl(args);
        EXPECT_EQ(r.code, 1) << r;
        EXPECT_TRUE(r.err.contains(missing)) << r;
        EXPECT_FALSE(QFileInfo::exists(missing));
    }
}

} // namespace
} // namespace variz::test
