// Secrets found in a legacy stored form are rewritten sealed: by the load for the values it
// reads (once, in one transaction), by ResealSecretSettings for every row. A read-only load
// (the settings dump) writes nothing. Margins written back to the printer table.
#include "settingsfixture.h"
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/params/secretreseal.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace variz {
namespace {

class ResealTest : public test::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        codec = AesGcmSecretCodec::FromKeyFile(keys.path() + QStringLiteral("/installation.key"));
        SetProgramSecretCodec(codec);
    }
    void TearDown() override
    {
        SetProgramSecretCodec(nullptr);
        SettingsFixture::TearDown();
    }

    void emptyTable() { conn().executeImmediate(QStringLiteral("DELETE FROM PARAMETRI")); }

    std::unique_ptr<TParametri> load(bool readOnly = false)
    {
        TParametriAzienda::Options o;
        o.postazione = host();
        o.allowEmpty = true;
        o.releaseLocks = false;
        stores.push_back(std::make_unique<TParametriAzienda>(company(), conn(), o));
        TParametriContext c;
        c.applicationName = QStringLiteral("Rezu");
        c.prgVersion = 3;
        c.azienda = stores.back().get();
        c.configConn = &conn();
        c.programFolder = folder.path();
        c.hasIdPostaz = true;
        c.readOnly = readOnly;
        return std::make_unique<TParametri>(std::move(c));
    }

    QString stored(const Variant& azienda, const Variant& postazione, const QString& key)
    {
        return value(azienda, postazione, key).toString();
    }
    QString open(const QString& sealed, const QString& key)
    {
        EXPECT_TRUE(SecretCodec::IsSealed(sealed)) << key.toStdString() << ": " << sealed.toStdString();
        return codec->Open(sealed, key).value_or(QStringLiteral("<non apribile>"));
    }

    // One legacy secret of each stored form, and one that is no secret.
    void putLegacySecrets()
    {
        putWorkstation(QStringLiteral("HR_InvioMailPassword"), QStringLiteral("in-chiaro"));
        putCompany(QStringLiteral("SMS_Password"), CodificaTesto(QStringLiteral("sms-è")));
        putCompany(QStringLiteral("R_QodeUp_MacKey"), EncipherLegacySetting(QStringLiteral("mac-key")));
        putWorkstation(QStringLiteral("HR_InvioMailUser"), QStringLiteral("utente"));
    }

    QTemporaryDir keys;
    QTemporaryDir folder;
    std::shared_ptr<AesGcmSecretCodec> codec;
    std::vector<std::unique_ptr<TParametriAzienda>> stores;
};

TEST_F(ResealTest, TheLoadSealsTheLegacySecretsItReadsAndTheyReadTheSame)
{
    putLegacySecrets();
    auto first = load();
    EXPECT_EQ(first->hr_invioMailPassword, QStringLiteral("in-chiaro"));
    EXPECT_EQ(first->sms_password, QStringLiteral("sms-è"));
    EXPECT_EQ(first->qodeUp_MacKey, QStringLiteral("mac-key"));

    EXPECT_EQ(open(stored(company(), host(), QStringLiteral("HR_InvioMailPassword")), QStringLiteral("HR_InvioMailPassword")),
              QStringLiteral("in-chiaro"));
    EXPECT_EQ(open(stored(company(), Variant::null(), QStringLiteral("SMS_Password")), QStringLiteral("SMS_Password")),
              QStringLiteral("sms-è"));
    EXPECT_EQ(open(stored(company(), Variant::null(), QStringLiteral("R_QodeUp_MacKey")), QStringLiteral("R_QodeUp_MacKey")),
              QStringLiteral("mac-key"));
    EXPECT_EQ(stored(company(), host(), QStringLiteral("HR_InvioMailUser")), QStringLiteral("utente"));

    // A second load in the same run and a load of a new run read the same values; the rows
    // stay as they are (sealed once).
    const QString sealed = stored(company(), Variant::null(), QStringLiteral("SMS_Password"));
    first->Refresh();
    EXPECT_EQ(first->sms_password, QStringLiteral("sms-è"));
    auto second = load();
    EXPECT_EQ(second->hr_invioMailPassword, QStringLiteral("in-chiaro"));
    EXPECT_EQ(second->sms_password, QStringLiteral("sms-è"));
    EXPECT_EQ(second->qodeUp_MacKey, QStringLiteral("mac-key"));
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("SMS_Password")), sealed);
}

TEST_F(ResealTest, WithoutTheInstallationKeyNothingIsRewritten)
{
    putLegacySecrets();
    SetProgramSecretCodec(nullptr);
    auto p = load();
    EXPECT_EQ(p->hr_invioMailPassword, QStringLiteral("in-chiaro"));
    EXPECT_EQ(stored(company(), host(), QStringLiteral("HR_InvioMailPassword")), QStringLiteral("in-chiaro"));
}

TEST_F(ResealTest, AReadOnlyLoadWritesNothing)
{
    emptyTable();
    putLegacySecrets();
    putCompany(QStringLiteral("HR_Cloud_Attivo"), QStringLiteral("si"));
    auto p = load(true);
    EXPECT_TRUE(p->orlevoInstallationId.isEmpty());
    EXPECT_EQ(countKey(QStringLiteral("OrlevoInstallationId")), 0);
    EXPECT_EQ(p->sms_password, QStringLiteral("sms-è"));
    EXPECT_EQ(stored(company(), host(), QStringLiteral("HR_InvioMailPassword")), QStringLiteral("in-chiaro"));
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("SMS_Password")), CodificaTesto(QStringLiteral("sms-è")));
    // The exchange folders are named but not made.
    EXPECT_EQ(p->cloud_CartellaFiles, folder.path() + QStringLiteral("/Cloud"));
    EXPECT_FALSE(QDir(p->cloud_CartellaFiles).exists());

    auto writing = load();
    EXPECT_EQ(writing->orlevoInstallationId.size(), 36);
    EXPECT_TRUE(QDir(writing->cloud_CartellaFilesInviati).exists());
}

TEST_F(ResealTest, EveryRowAtOnceAndUndecodableRowsAreLeftAlone)
{
    putLegacySecrets();
    const QString other = QStringLiteral("POSTAZIONE2");
    putParam(company(), other, QStringLiteral("HR_Nimbara_Password"), QStringLiteral("altra-postazione"));
    putParam(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("SMS_Password"), CodificaTesto(QStringLiteral("altra")));
    putParam(Variant::null(), other, QStringLiteral("CM_Password"), QStringLiteral("ogni-azienda"));
    putParam(company(), other, QStringLiteral("HR_ItemsTranslateAPIKey"), QStringLiteral("non valido!"));
    const QString already = codec->Seal(QStringLiteral("x"), QStringLiteral("HR_Cloud_Password"));
    putCompany(QStringLiteral("HR_Cloud_Password"), already);

    const TResealResult r = ResealSecretSettings(conn(), *codec);
    // HR_ItemsTranslateAPIKey is a company key: at workstation level it is no secret.
    EXPECT_EQ(r.sealed, 6);
    EXPECT_TRUE(r.undecodable.isEmpty()) << r.undecodable.join(u';').toStdString();
    EXPECT_EQ(open(stored(company(), other, QStringLiteral("HR_Nimbara_Password")), QStringLiteral("HR_Nimbara_Password")),
              QStringLiteral("altra-postazione"));
    EXPECT_EQ(open(stored(QStringLiteral("ALTRA"), Variant::null(), QStringLiteral("SMS_Password")), QStringLiteral("SMS_Password")),
              QStringLiteral("altra"));
    EXPECT_EQ(open(stored(Variant::null(), other, QStringLiteral("CM_Password")), QStringLiteral("CM_Password")),
              QStringLiteral("ogni-azienda"));
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("HR_Cloud_Password")), already);
    EXPECT_EQ(stored(company(), host(), QStringLiteral("HR_InvioMailUser")), QStringLiteral("utente"));

    putCompany(QStringLiteral("HR_ItemsTranslateAPIKey"), QStringLiteral("non valido!"));
    const TResealResult again = ResealSecretSettings(conn(), *codec);
    EXPECT_EQ(again.sealed, 0);
    ASSERT_EQ(again.undecodable.size(), 1);
    EXPECT_TRUE(again.undecodable[0].startsWith(QStringLiteral("HR_ItemsTranslateAPIKey"))) << again.undecodable[0].toStdString();
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("HR_ItemsTranslateAPIKey")), QStringLiteral("non valido!"));
}

TEST_F(ResealTest, AFailingRowLeavesEveryRowAsItWas)
{
    putLegacySecrets();
    // Another session holds the workstation's row: its update meets a lock conflict.
    auto other = connectAsProgram();
    Transaction holder(*other);
    holder.start();
    Statement st(*other, QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = VAL_PARAMETRO "
                                        "WHERE ID_PARAMETRO = 'HR_InvioMailPassword'"), &holder);
    st.execute();
    ASSERT_EQ(st.rowsAffected(), 1);

    EXPECT_THROW(ResealSecretSettings(conn(), *codec), Exception);
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("SMS_Password")), CodificaTesto(QStringLiteral("sms-è")));
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("R_QodeUp_MacKey")),
              EncipherLegacySetting(QStringLiteral("mac-key")));

    // The load still reads the values and tries again next time.
    auto p = load();
    EXPECT_EQ(p->sms_password, QStringLiteral("sms-è"));
    EXPECT_EQ(stored(company(), Variant::null(), QStringLiteral("SMS_Password")), CodificaTesto(QStringLiteral("sms-è")));
    holder.rollback();
    load();
    EXPECT_TRUE(SecretCodec::IsSealed(stored(company(), Variant::null(), QStringLiteral("SMS_Password"))));
}

TEST_F(ResealTest, MarginsAreWrittenToThePrinterTableOfThisWorkstation)
{
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO STAMPANTI (POSTAZIONE, NOME, MARGINE_SINISTRO) VALUES ('POSTAZIONE1', 'Laser', 4)"));
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO STAMPANTI (POSTAZIONE, NOME, MARGINE_SINISTRO) VALUES ('POSTAZIONE2', 'Laser', 4)"));
    auto p = load();
    p->Getmargini_stamp(QStringLiteral("Laser"));
    EXPECT_FLOAT_EQ(p->Fm.sinistro, 4);
    p->Fm = TMarginiStampante{15, 8, 9, 11, 31};
    p->Setmargini_stamp(QStringLiteral("Laser"));
    EXPECT_EQ(conn().selectValue(QStringLiteral(
                  "SELECT MARGINE_SINISTRO || '/' || MARGINE_INTEST FROM STAMPANTI WHERE POSTAZIONE = 'POSTAZIONE1'")).toString(),
              QStringLiteral("15/31"));
    EXPECT_EQ(conn().selectValue(QStringLiteral(
                  "SELECT MARGINE_SINISTRO FROM STAMPANTI WHERE POSTAZIONE = 'POSTAZIONE2'")).toInt(), 4);
    auto next = load();
    next->Getmargini_stamp(QStringLiteral("Laser"));
    EXPECT_FLOAT_EQ(next->Fm.sinistro, 15);
    EXPECT_FLOAT_EQ(next->Fm.supfatt, 31);
}

} // namespace
} // namespace variz
