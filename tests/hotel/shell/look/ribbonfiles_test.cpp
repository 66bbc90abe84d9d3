// The ribbon layout and the translation table in the file store, in our formats; files of
// another format are ignored with a log line; the machine-wide language and report folders.
#include "common/db/dbaccess.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reportstore.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/shell/look/ribbonfiles.h"
#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class RibbonFilesTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        token = SetWriteLogHook([this](const QString& t, bool) { log << t; });
    }
    void TearDown() override
    {
        RemoveWriteLogHook(token);
        CompanyFixture::TearDown();
    }
    QStringList log;
    std::uint64_t token = 0;
};

TEST_F(RibbonFilesTest, TheLayoutIsKeptPerCompanyAndWorkstation)
{
    TDBFileSystem store(config());
    EXPECT_FALSE(CaricaLayoutRibbon(store, "AZIENDA", "PC1")) << "no file is not an error";
    EXPECT_TRUE(prompts.asked().empty());

    const TRibbonLayout layout{{"Sistema", "Front office"}, {"actClientiConti"}};
    SalvaLayoutRibbon(store, "AZIENDA", "PC1", layout);
    EXPECT_EQ(CaricaLayoutRibbon(store, "AZIENDA", "PC1"), layout);
    EXPECT_FALSE(CaricaLayoutRibbon(store, "AZIENDA", "PC2")) << "another workstation has its own";
    EXPECT_EQ(store.GetDBFile(kFileConfRibbon, Variant(QStringLiteral("AZIENDA")), Variant(QStringLiteral("PC1")), false)->tipo(), 13);

    // Saving again overwrites.
    SalvaLayoutRibbon(store, "AZIENDA", "PC1", TRibbonLayout{{"Aiuto"}, {}});
    EXPECT_EQ(CaricaLayoutRibbon(store, "AZIENDA", "PC1")->schede, QStringList{"Aiuto"});
}

TEST_F(RibbonFilesTest, FilesInAnotherFormatAreIgnoredWithALogLine)
{
    TDBFileSystem store(config());
    const QByteArray vecchi[] = {QByteArray("TPF0\x0bTdxBarManager\x00\x01", 20), "{\"formato\":\"variz-ribbon\",\"versione\":2}",
                                 "{\"formato\":\"variz-ribbon\",\"versione\":1,\"schede\":[1],\"nascosti\":[]}"};
    for (const QByteArray& v : vecchi) {
        log.clear();
        store.SaveDBFile(kFileConfRibbon, Variant(QStringLiteral("AZIENDA")), Variant(QStringLiteral("PC1")), 13, v, true);
        EXPECT_FALSE(CaricaLayoutRibbon(store, "AZIENDA", "PC1"));
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].contains(kFileConfRibbon));
    }
    store.SaveDBFile(kFileLingua, Variant(QStringLiteral("AZIENDA")), Variant::null(), 0, "[Language]\nIDS_156=Stampe", true);
    TTabellaLingue t;
    log.clear();
    EXPECT_FALSE(CaricaTabellaLingue(store, "AZIENDA", t));
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(t.Lingue(), TTabellaLingue::LingueProgramma());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(RibbonFilesTest, TheTranslationTableGivesTheActiveLanguagesText)
{
    TTabellaLingue scritta;
    scritta.ImpostaTesto("IDS_156", 1, "Stampe varie");
    scritta.ImpostaTesto("IDS_156", 2, "Various reports");
    scritta.ImpostaTesto("actEsci.Caption", 3, "Quitter");
    TDBFileSystem store(config());
    store.SaveDBFile(kFileLingua, Variant(QStringLiteral("AZIENDA")), Variant::null(), 0, scritta.Salva(), true);

    TTabellaLingue t;
    ASSERT_TRUE(CaricaTabellaLingue(store, "AZIENDA", t));
    EXPECT_EQ(t.Lingue().size(), 9);
    t.Attiva(2);
    EXPECT_EQ(t.Testo("IDS_156"), QStringLiteral("Various reports"));
    EXPECT_EQ(t.Testo("actEsci.Caption", "Esci"), QStringLiteral("Esci")) << "no text in this language";
    t.Attiva(3);
    EXPECT_EQ(t.Testo("actEsci.Caption", "Esci"), QStringLiteral("Quitter"));
    EXPECT_EQ(t.Testo("IDS_999", "x"), QStringLiteral("x"));
}

TEST(LinguaMacchina, WrittenOnlyIntoAnExistingSettingsFile)
{
    QTemporaryDir dir;
    TDBAccess::SetConfigDir(dir.path());
    EXPECT_EQ(LeggiLinguaMacchina(1), 1);
    EXPECT_FALSE(ScriviLinguaMacchina(1, 4)) << "the file is not created";
    EXPECT_FALSE(QFileInfo::exists(TDBAccess::EditionSettingsFile(1)));
    {
        QFile f(TDBAccess::EditionSettingsFile(2));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("InstallPath=/opt/orlevo\n");
    }
    EXPECT_TRUE(ScriviLinguaMacchina(2, 4));
    EXPECT_EQ(LeggiLinguaMacchina(2), 4);
    EXPECT_EQ(QSettings(TDBAccess::EditionSettingsFile(2), QSettings::IniFormat).value("InstallPath").toString(),
              QStringLiteral("/opt/orlevo"));
    TDBAccess::SetConfigDir({});
}

TEST(ReportsDir, LanguagesTwoToNineHaveTheirOwnFolder)
{
    EXPECT_EQ(GetReportsDir(9), ReportFolder(9));
    EXPECT_EQ(GetReportsDir(2), ReportFolder(2));
    for (int l : {0, 1, 10, -3})
        EXPECT_EQ(GetReportsDir(l), ReportFolder(1)) << l;
}

} // namespace
