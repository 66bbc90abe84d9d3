// settings-dump writes nothing; settings-reseal seals every legacy secret row at once. Both
// run as the separate program they are (varizctl is built by the full build), in a home of
// their own.
#include "settingsfixture.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

namespace variz {
namespace {

using test::CtlRun;

class VarizctlResealTest : public test::SettingsFixture
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(test::VarizctlProgram()))
            GTEST_SKIP() << "varizctl not built";
        SettingsFixture::SetUp();
        isolated.emplace(tempDir());
        ASSERT_TRUE(isolated->valid());
        keyFile = keys.path() + QStringLiteral("/installation.key");
    }

    CtlRun run(const QStringList& args)
    {
        return test::RunVarizctl(args + QStringList{QStringLiteral("--db"), dbPath()}, isolated->env());
    }

    QString stored(const Variant& azienda, const Variant& postazione, const QString& key)
    {
        return value(azienda, postazione, key).toString();
    }

    std::optional<test::IsolatedEnvironment> isolated;
    QTemporaryDir keys;
    QString keyFile;
};

TEST_F(VarizctlResealTest, DumpWritesNothing)
{
    conn().executeImmediate(QStringLiteral("DELETE FROM PARAMETRI"));
    putWorkstation(QStringLiteral("HR_InvioMailPassword"), QStringLiteral("in-chiaro"));
    AesGcmSecretCodec::FromKeyFile(keyFile);
    conn().disconnect();
    const CtlRun r = run({QStringLiteral("settings-dump"), QStringLiteral("--workstation"), host(),
                          QStringLiteral("--key-file"), keyFile});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\"orlevoInstallationId\": \"\""))) << r.out.left(300).toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("in-chiaro")));
    conn().connect();
    EXPECT_EQ(countKey(QStringLiteral("OrlevoInstallationId")), 0);
    EXPECT_EQ(stored(company(), host(), QStringLiteral("HR_InvioMailPassword")), QStringLiteral("in-chiaro"));
}

TEST_F(VarizctlResealTest, ResealSealsEveryLegacySecretRow)
{
    putWorkstation(QStringLiteral("HR_InvioMailPassword"), QStringLiteral("in-chiaro"));
    putParam(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("SMS_Password"), CodificaTesto(QStringLiteral("sms")));
    putWorkstation(QStringLiteral("HR_InvioMailUser"), QStringLiteral("utente"));
    conn().disconnect();

    // Never with a key made on the spot.
    CtlRun r = run({QStringLiteral("settings-reseal"), QStringLiteral("--key-file"), keyFile});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(QFileInfo::exists(keyFile));
    EXPECT_EQ(run({QStringLiteral("settings-reseal"), QStringLiteral("avanzo")}).code, 2);

    const auto codec = AesGcmSecretCodec::FromKeyFile(keyFile);
    r = run({QStringLiteral("settings-reseal"), QStringLiteral("--key-file"), keyFile});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("segreti cifrati: 2\n"));
    conn().connect();
    EXPECT_EQ(codec->Open(stored(company(), host(), QStringLiteral("HR_InvioMailPassword")), QStringLiteral("HR_InvioMailPassword")),
              QStringLiteral("in-chiaro"));
    EXPECT_EQ(codec->Open(stored(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("SMS_Password")), QStringLiteral("SMS_Password")),
              QStringLiteral("sms"));
    EXPECT_EQ(stored(company(), host(), QStringLiteral("HR_InvioMailUser")), QStringLiteral("utente"));

    // An enciphered secret that is not one is named and kept; the exit says so.
    putCompany(QStringLiteral("R_QodeUp_MacKey"), QStringLiteral("non valido!"));
    conn().disconnect();
    r = run({QStringLiteral("settings-reseal"), QStringLiteral("--key-file"), keyFile});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, QStringLiteral("segreti cifrati: 0\n"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("R_QodeUp_MacKey (AZIENDA, azienda)"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("non valido!")));
}

} // namespace
} // namespace variz
