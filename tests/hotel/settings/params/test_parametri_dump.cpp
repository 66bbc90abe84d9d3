// The settings load on a configuration database made by the schema updater: the dump of an
// empty settings table against the golden file, the installation identifier, the secrets
// in the dump, and the values read straight from PARAMETRI.
#include "settingsfixture.h"
#include "common/db/dbfilesystem.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/parametridump.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace variz {
namespace {

class ParametriDbTest : public test::SettingsFixture
{
protected:
    std::unique_ptr<TParametri> load(const QString& edition = QStringLiteral("Rezu"))
    {
        TParametriAzienda::Options o;
        o.postazione = host();
        o.allowEmpty = true;
        o.releaseLocks = false;
        stores.push_back(std::make_unique<TParametriAzienda>(company(), conn(), o));
        TParametriContext c;
        c.applicationName = edition;
        c.prgVersion = edition == u"Rezu" ? 3 : 5;
        c.utente = QStringLiteral("ADMIN");
        c.azienda = stores.back().get();
        c.configConn = &conn();
        c.programFolder = folder.path();
        c.hasIdPostaz = true;
        c.idPostaz = -1062731510;
        return std::make_unique<TParametri>(std::move(c));
    }
    void emptySettings() { conn().executeImmediate(QStringLiteral("DELETE FROM PARAMETRI")); }

    QTemporaryDir folder;
    std::vector<std::unique_ptr<TParametriAzienda>> stores;
};

TEST_F(ParametriDbTest, EmptyTableGivesTheDefaultsOfTheGoldenFile)
{
    emptySettings();
    auto p = load();
    ASSERT_EQ(p->orlevoInstallationId.size(), 36);
    EXPECT_FALSE(p->orlevoInstallationId.contains(u'{'));
    QString dump = DumpParametriJson(*p);
    dump.replace(p->orlevoInstallationId, QStringLiteral("<installation id>"));

    const QString golden = QStringLiteral(VARIZ_TEST_DATA_DIR "/settings/parametri-defaults.json");
    if (qEnvironmentVariableIsSet("VARIZ_UPDATE_GOLDEN")) {
        QFile out(golden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(dump.toUtf8());
    }
    QFile in(golden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << golden.toStdString();
    EXPECT_EQ(dump.toStdString(), QString::fromUtf8(in.readAll()).toStdString());
}

TEST_F(ParametriDbTest, InstallationIdentifierIsStoredOnce)
{
    emptySettings();
    const QString first = load()->orlevoInstallationId;
    EXPECT_EQ(load()->orlevoInstallationId, first);
    EXPECT_EQ(countKey(QStringLiteral("OrlevoInstallationId")), 1);
    EXPECT_EQ(value(Variant::null(), Variant::null(), QStringLiteral("OrlevoInstallationId")).toString(), first);
}

TEST_F(ParametriDbTest, SecretsAreNeverPrinted)
{
    QTemporaryDir keys;
    auto codec = AesGcmSecretCodec::FromKeyFile(keys.path() + QStringLiteral("/installation.key"));
    SetProgramSecretCodec(codec);
    putWorkstation(QStringLiteral("HR_InvioMailPassword"), QStringLiteral("in-chiaro-123"));
    putWorkstation(QStringLiteral("HR_Nimbara_Password"),
                   codec->Seal(QStringLiteral("sigillata-456"), QStringLiteral("HR_Nimbara_Password")));
    putCompany(QStringLiteral("SMS_Password"), QStringLiteral("GGGBCD"));
    auto p = load();
    EXPECT_EQ(p->hr_invioMailPassword, QStringLiteral("in-chiaro-123"));
    EXPECT_EQ(p->nimbara_Password, QStringLiteral("sigillata-456"));
    EXPECT_EQ(p->sms_password, QStringLiteral("abc"));
    const QString dump = DumpParametriJson(*p);
    EXPECT_FALSE(dump.contains(QStringLiteral("in-chiaro-123")));
    EXPECT_FALSE(dump.contains(QStringLiteral("sigillata-456")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"abc\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"hr_invioMailPassword\": \"***\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"cm_password\": \"\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Password\": \"\""))); // inside the FTP records
    SetProgramSecretCodec(nullptr);
    // Without the installation key a sealed value reads as empty, never as its sealed text.
    EXPECT_TRUE(load()->nimbara_Password.isEmpty());
}

TEST_F(ParametriDbTest, CompanyPositionAndFileCloudDefault)
{
    conn().executeImmediate(QStringLiteral("INSERT INTO AZIENDE (NOME) VALUES ('AAA')"));
    auto p = load();
    EXPECT_EQ(p->zentroCloud_NrAzienda, 2);
    EXPECT_EQ(p->zentroCloud_IPAddress, QStringLiteral("127.0.0.1"));
    conn().executeImmediate(QStringLiteral("INSERT INTO POSTAZIONI (HOST) VALUES ('POSTAZIONE2')"));
    EXPECT_TRUE(load()->zentroCloud_IPAddress.isEmpty());
}

TEST_F(ParametriDbTest, TheCommandEndpointsSettings)
{
    // The company's place by name gives the cloud-hub command port: AZIENDA is third here.
    conn().executeImmediate(QStringLiteral("INSERT INTO AZIENDE (NOME) VALUES ('AAA')"));
    conn().executeImmediate(QStringLiteral("INSERT INTO AZIENDE (NOME) VALUES ('AAB')"));
    QTemporaryDir keys;
    auto codec = AesGcmSecretCodec::FromKeyFile(keys.path() + QStringLiteral("/installation.key"));
    SetProgramSecretCodec(codec);
    putWorkstation(QStringLiteral("HR_UDPComandi_Segreto"),
                   codec->Seal(QStringLiteral("segreto"), QStringLiteral("HR_UDPComandi_Segreto")));
    auto p = load();
    SetProgramSecretCodec(nullptr);
    EXPECT_EQ(p->zentroCloud_NrAzienda, 3);
    EXPECT_EQ(p->udpComandi_Segreto, QStringLiteral("segreto"));
    EXPECT_FALSE(DumpParametriJson(*p).contains(QStringLiteral("\"segreto\"")));
    EXPECT_EQ(p->signalRHost_Indirizzo, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(p->udpComandi_IndirizziAmmessi.isEmpty());
}

TEST_F(ParametriDbTest, ArchiveSynchronisationOnAnotherWorkstation)
{
    struct Hook : TTokenManager {};
    int tokens = 0;
    TParametriHooks h;
    h.createTokenManager = [&](TTokenManager::Kind, const QString&, const QString&, bool) {
        ++tokens;
        return std::make_shared<Hook>();
    };
    SetParametriHooks(h);
    const QString server = QStringLiteral("SERVER");
    putParam(company(), server, QStringLiteral("HR_NimbaraSyncArchivi_Attivo"), QStringLiteral("si"));
    putParam(company(), server, QStringLiteral("HR_NimbaraSyncArchivi_Magazzino"), QStringLiteral("4"));
    putParam(company(), server, QStringLiteral("HR_NimbaraSyncArchivi_CouponScarico"), QStringLiteral("si"));
    putParam(company(), server, QStringLiteral("HR_Nimbara_Username"), QStringLiteral("srv"));
    putParam(company(), server, QStringLiteral("R_TavContoImmed"), QStringLiteral("12"));
    putWorkstation(QStringLiteral("R_TavContoImmed2"), QStringLiteral("3"));
    auto p = load();
    SetParametriHooks({});
    EXPECT_FALSE(p->nimbaraSyncArchivi_Attivo);
    EXPECT_TRUE(p->nimbaraSyncArchivi_NBRWebView);
    EXPECT_TRUE(p->nimbara_TokenManager);
    EXPECT_EQ(p->nimbaraSyncArchivi_PostazioneServer, server);
    EXPECT_EQ(p->nimbaraSyncArchiviMagazzino, 4);
    EXPECT_TRUE(p->nimbaraSyncArchivi_CouponScarico);
    EXPECT_EQ(p->nimbaraSyncArchivi_DestStampaCoupon, QStringLiteral("ECR"));
    EXPECT_EQ(p->nimbaraSyncArchivi_TavContoImmed, (QList<int>{3, 12}));
    EXPECT_TRUE(p->zentrivoAcademyRss_NBR_Enabled);
    EXPECT_EQ(tokens, 1);
}

TEST_F(ParametriDbTest, LookupsOverTheCompanysWorkstationsCompareAsTheDatabaseDoes)
{
    TParametriHooks h;
    h.createTokenManager = [](TTokenManager::Kind, const QString&, const QString&, bool) {
        struct Hook : TTokenManager {};
        return std::make_shared<Hook>();
    };
    SetParametriHooks(h);
    // Two servers: the first by name serves, and "si " is "si" as the database compares it.
    putParam(company(), QStringLiteral("WS_B"), QStringLiteral("HR_NimbaraSyncArchivi_Attivo"), QStringLiteral("si"));
    putParam(company(), QStringLiteral("WS_A"), QStringLiteral("HR_NimbaraSyncArchivi_Attivo"), QStringLiteral("si "));
    putParam(company(), QStringLiteral("WS_A"), QStringLiteral("HR_NimbaraSyncArchivi_Magazzino"), QStringLiteral("7"));
    putParam(company(), QStringLiteral("WS_B"), QStringLiteral("HR_NimbaraSyncArchivi_Magazzino"), QStringLiteral("9"));
    putParam(company(), QStringLiteral("WS_A"), QStringLiteral("HR_NimbaraSyncArchivi_CouponScarico"), QStringLiteral("si"));
    putParam(company(), QStringLiteral("WS_B"), QStringLiteral("HR_NimbaraSyncArchivi_CouponScaricoSoloCI"), QStringLiteral("si"));
    putParam(company(), QStringLiteral("WS_A"), QStringLiteral("HR_NimbaraSyncArchivi_CouponScaricoSoloCI"), QStringLiteral("si"));
    putParam(company(), QStringLiteral("WS_C"), QStringLiteral("HR_NimbaraSyncArchivi_CouponScaricoSoloCI"), QStringLiteral("no"));
    putParam(company(), QStringLiteral("WS_B"), QStringLiteral("R_TavContoImmed"), QStringLiteral("12"));
    putParam(company(), QStringLiteral("WS_C"), QStringLiteral("R_TavContoImmed"), QStringLiteral("x"));
    putCompany(QStringLiteral("R_TavContoImmed2"), QStringLiteral("5"));
    // A value of blanks is empty; the key's case and other companies' rows do not count.
    putParam(company(), QStringLiteral("WS_C"), QStringLiteral("HR_ZNH_WSDLURL"), QStringLiteral("   "));
    putParam(company(), QStringLiteral("WS_C"), QStringLiteral("hr_nimbara_attivo"), QStringLiteral("si"));
    putParam(QStringLiteral("ALTRA"), QStringLiteral("WS_A"), QStringLiteral("HR_Nimbara_Attivo"), QStringLiteral("si"));
    putParam(QStringLiteral("ALTRA"), QStringLiteral("WS_A"), QStringLiteral("R_TavContoImmed"), QStringLiteral("99"));

    auto p = load();
    EXPECT_EQ(p->nimbaraSyncArchivi_PostazioneServer, QStringLiteral("WS_A"));
    EXPECT_EQ(p->nimbaraSyncArchiviMagazzino, 7);
    EXPECT_TRUE(p->nimbaraSyncArchivi_CouponScarico);
    EXPECT_EQ(p->nimbaraSyncArchivi_CouponScaricoSoloCIPostazioni, (QStringList{QStringLiteral("WS_A"), QStringLiteral("WS_B")}));
    EXPECT_EQ(p->nimbaraSyncArchivi_TavContoImmed, (QList<int>{5, 12}));
    EXPECT_TRUE(p->zentrivoAcademyRss_NBR_Enabled);
    EXPECT_FALSE(p->zentrivoAcademyRss_KSQ_Enabled);
    EXPECT_FALSE(p->zentrivoAcademyRss_LDG_Enabled);

    // A later load adds to the workstation lists and keeps each entry once.
    putParam(company(), QStringLiteral("WS_0"), QStringLiteral("HR_NimbaraSyncArchivi_CouponScaricoSoloCI"), QStringLiteral("si"));
    p->Refresh();
    SetParametriHooks({});
    EXPECT_EQ(p->nimbaraSyncArchivi_CouponScaricoSoloCIPostazioni,
              (QStringList{QStringLiteral("WS_0"), QStringLiteral("WS_A"), QStringLiteral("WS_B")}));
    EXPECT_EQ(p->nimbaraSyncArchivi_PostazioneServer, QStringLiteral("WS_A"));
}

TEST_F(ParametriDbTest, FilesOfTheCompanyAndOfTheWorkstation)
{
    EXPECT_FALSE(load()->listiniATempo_Tavoli_Check);

    TDBFileSystem files(conn());
    const Variant az(company());
    files.SaveDBFile(QStringLiteral("KitchenMonitorList.cfg"), az, Variant::null(), 16, "shared", false);
    files.SaveDBFile(QStringLiteral("KitchenMonitorList.cfg"), az, host(), 16, "K1\nK2\r\n", false);
    files.SaveDBFile(QStringLiteral("ListinoATempoTavoli.txt"), az, Variant::null(), 16, "1,5\n1,3\r\n2,7", false);
    files.SaveDBFile(QStringLiteral("DynavoImpExpConnectionString.cfg"), az, Variant::null(), 16, "Server=x", false);
    // A company-level file is read only at company level, and only for this company.
    files.SaveDBFile(QStringLiteral("NotificationHubToken.cfg"), az, host(), 16, "workstation", false);
    files.SaveDBFile(QStringLiteral("NotificationHubToken.cfg"), QStringLiteral("ALTRA"), Variant::null(), 16, "other", false);

    auto p = load();
    EXPECT_EQ(p->kitchenMonitorList, QStringLiteral("K1K2"));
    EXPECT_TRUE(p->listiniATempo_Tavoli_Check);
    EXPECT_EQ(p->listiniATempo_Tavoli.value(1), (QStringList{QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(p->listiniATempo_Tavoli.value(2), QStringList{QStringLiteral("7")});
    EXPECT_EQ(p->impExpDynavoConnString, QStringLiteral("Server=x"));
    EXPECT_TRUE(p->notificationHub_APIKey.isEmpty());
}

class SequenceColoursTest : public ParametriDbTest
{
protected:
    void SetUp() override
    {
        ParametriDbTest::SetUp();
        putWorkstation(QStringLiteral("HR_NimbaraSyncArchivi_Attivo"), QStringLiteral("si"));
        putCompany(QStringLiteral("R_ColoriSequenza"), QStringLiteral("no"));
        putCompany(QStringLiteral("R_ColoreSequenza3"), QStringLiteral("old"));
        TParametriHooks h;
        h.fetchSequenceColours = [](const TParametri&) {
            return std::optional<std::vector<std::pair<QString, QString>>>(std::vector<std::pair<QString, QString>>{
                {QStringLiteral("SetSequenceColours"), QStringLiteral("1")},
                {QStringLiteral("SequenceColours"), QStringLiteral("[\"#FF0000\",null,\"#00FF00\"]")}});
        };
        SetParametriHooks(h);
    }
    void TearDown() override
    {
        SetParametriHooks({});
        ParametriDbTest::TearDown();
    }
    QString stored(const QString& key) { return value(company(), Variant::null(), key).toString(); }
    QString inMemory(const QString& key) { return stores.back()->GetStringParam(key, QStringLiteral("-")); }
};

TEST_F(SequenceColoursTest, TheAnswerIsWrittenToTheTableAndTheStore)
{
    load();
    const struct { const char* key; const char* value; } expected[] = {
        {"R_ColoriSequenza", "si"}, {"R_ColoreSequenza0", "FF0000"}, {"R_ColoreSequenza1", ""},
        {"R_ColoreSequenza2", "00FF00"}, {"R_ColoreSequenza3", ""}, {"R_ColoreSequenza9", ""}};
    for (const auto& e : expected) {
        const QString key = QString::fromLatin1(e.key);
        const QString value = QString::fromLatin1(e.value);
        EXPECT_EQ(stored(key), value) << e.key;
        EXPECT_EQ(inMemory(key), value.isEmpty() ? QStringLiteral("-") : value) << e.key;
    }
}

TEST_F(SequenceColoursTest, ARowThatCannotBeWrittenLeavesEveryColourAsItWas)
{
    auto other = connectAsProgram();
    Transaction holder(*other);
    holder.start();
    Statement st(*other, QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = 'held' WHERE ID_PARAMETRO = 'R_ColoreSequenza3'"),
                 &holder);
    st.execute();
    auto p = load();
    holder.rollback();
    EXPECT_TRUE(p->nimbaraSyncArchivi_NBRWebView); // the load went on
    EXPECT_EQ(stored(QStringLiteral("R_ColoriSequenza")), QStringLiteral("no"));
    EXPECT_EQ(stored(QStringLiteral("R_ColoreSequenza3")), QStringLiteral("old"));
    EXPECT_EQ(countKey(QStringLiteral("R_ColoreSequenza0")), 0);
    EXPECT_EQ(inMemory(QStringLiteral("R_ColoriSequenza")), QStringLiteral("no"));
    EXPECT_EQ(inMemory(QStringLiteral("R_ColoreSequenza3")), QStringLiteral("old"));
}

} // namespace
} // namespace variz
