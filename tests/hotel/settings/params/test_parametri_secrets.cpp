// Sealing of secret settings under the installation key, and the legacy stored forms.
#include "common/core/errors.h"
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace variz {
namespace {

TEST(SecretCodec, SealsAndOpensOnlyUnderTheSameKeyAndName)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/k/installation.key");
    auto codec = AesGcmSecretCodec::FromKeyFile(path);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(QFile(path).size(), 32);

    const QString sealed = codec->Seal(QStringLiteral("pàssword €"), QStringLiteral("HR_Cloud_Password"));
    EXPECT_TRUE(SecretCodec::IsSealed(sealed));
    EXPECT_NE(sealed, codec->Seal(QStringLiteral("pàssword €"), QStringLiteral("HR_Cloud_Password")));
    EXPECT_EQ(codec->Open(sealed, QStringLiteral("hr_cloud_password")), QStringLiteral("pàssword €"));
    EXPECT_FALSE(codec->Open(sealed, QStringLiteral("HR_Tablora_Password")));

    QString tampered = sealed;
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(codec->Open(tampered, QStringLiteral("HR_Cloud_Password")));

    // The same file gives the same key; another file does not open the value.
    EXPECT_EQ(AesGcmSecretCodec::FromKeyFile(path)->Open(sealed, QStringLiteral("HR_Cloud_Password")),
              QStringLiteral("pàssword €"));
    auto other = AesGcmSecretCodec::FromKeyFile(dir.path() + QStringLiteral("/other.key"));
    EXPECT_FALSE(other->Open(sealed, QStringLiteral("HR_Cloud_Password")));
}

TEST(SecretCodec, RefusesAKeyFileOthersCanRead)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/installation.key");
    AesGcmSecretCodec::FromKeyFile(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_THROW(AesGcmSecretCodec::FromKeyFile(path), Exception);
}

TEST(SecretCodec, KeyFileMustHoldExactlyAKey)
{
    QTemporaryDir dir;
    const QByteArray bytes(32, '\x5a');
    const struct
    {
        const char* label;
        QByteArray content;
        bool valid;
    } cases[] = {
        {"a key", bytes, true},
        {"empty", QByteArray(), false},
        {"one byte short", bytes.left(31), false},
        {"one byte more", bytes + 'x', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = dir.path() + u'/' + QLatin1String(c.label);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!c.valid) {
            EXPECT_THROW(AesGcmSecretCodec::FromKeyFile(path), Exception);
            continue;
        }
        const QString sealed = AesGcmSecretCodec::FromKeyFile(path)->Seal(QStringLiteral("x"), QStringLiteral("K"));
        EXPECT_EQ(AesGcmSecretCodec(bytes).Open(sealed, QStringLiteral("K")), QStringLiteral("x"));
    }
}

TEST(SecretCodec, ACodecWipesOnlyItsOwnCopyOfTheKey)
{
    const QByteArray key(32, 'k');
    QString sealed;
    {
        AesGcmSecretCodec codec(key);
        sealed = codec.Seal(QStringLiteral("segreto"), QStringLiteral("K"));
    }
    EXPECT_EQ(key, QByteArray(32, 'k'));
    EXPECT_EQ(AesGcmSecretCodec(key).Open(sealed, QStringLiteral("K")), QStringLiteral("segreto"));
}

TEST(SecretCodec, LegacyEncipheredForm)
{
    const QString stored = EncipherLegacySetting(QStringLiteral("chiave-è"));
    EXPECT_NE(stored, QStringLiteral("chiave-è"));
    EXPECT_EQ(DecipherLegacySetting(stored), QStringLiteral("chiave-è"));
    EXPECT_TRUE(DecipherLegacySetting(QStringLiteral("non valido!")).isEmpty());
    EXPECT_TRUE(DecipherLegacySetting(QString()).isEmpty());
}

TEST(SecretCodec, PasswordsTokensAndKeysOfTheCatalogueAreSecrets)
{
    int secrets = 0;
    for (const TCatalogueEntry& e : SettingsCatalogue()) {
        const QString k = e.Key();
        if (e.level != TCatLevel::Company && e.level != TCatLevel::Workstation)
            continue;
        const bool looksSecret = k.contains(QStringLiteral("Password")) || k.endsWith(QStringLiteral("Token"))
                                 || k.endsWith(QStringLiteral("APIKey"), Qt::CaseInsensitive)
                                 || k.endsWith(QStringLiteral("MacKey")) || k.endsWith(QStringLiteral("ClientSecret"));
        if (looksSecret) {
            EXPECT_TRUE(e.secret) << k.toStdString();
        }
        secrets += e.secret;
    }
    EXPECT_GT(secrets, 40);
}

} // namespace
} // namespace variz
