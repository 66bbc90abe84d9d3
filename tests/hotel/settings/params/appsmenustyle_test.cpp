#include "hotel/settings/params/appsmenustyle.h"
#include "hotel/settings/params/parametriazienda.h"
#include "settingsfixture.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace variz;

namespace {

class LookSettingsTest : public test::SettingsFixture
{
protected:
    void SetUp() override
    {
        test::SettingsFixture::SetUp();
        ASSERT_TRUE(m_dataHome.isValid());
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_oldDataHome);
        test::SettingsFixture::TearDown();
    }
    std::unique_ptr<TParametriAzienda> load()
    {
        TParametriAzienda::Options o;
        o.postazione = host();
        auto store = std::make_unique<TParametriAzienda>(company(), conn(), o);
        store->InizializzaMenuStyle();
        store->LoadAppStyleParametri();
        store->LoadLinguaParametri();
        return store;
    }
    QString styleFolder() const { return m_dataHome.path() + QStringLiteral("/variz/Style"); }

    QTemporaryDir m_dataHome;
    QByteArray m_oldDataHome;
};

TEST_F(LookSettingsTest, AWorkstationWithoutRowsGetsTheDefaultsAndAStyleFolderUnderTheDataRoot)
{
    seedMinimal();
    // A non-numeric value counts as missing.
    putWorkstation(QStringLiteral("H_MenuStyle"), QStringLiteral("sei"));
    const auto store = load();
    EXPECT_EQ(store->p_AppStyle, QStringLiteral("Windows"));
    EXPECT_EQ(store->p_StartScreen, 0);
    EXPECT_EQ(store->p_Lingua, 1);
    const TAppsMenuStyle* style = store->GetAppsmenustyle();
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->ToolbarStyle, 6);
    EXPECT_EQ(style->MenuStyle, 6);
    EXPECT_EQ(style->ToolbarStyleBorderColor, -16777205);
    EXPECT_EQ(style->ToolbarStyleRolloverColor, 16249843);
    EXPECT_EQ(style->MenuStyleFromColor, 536870911);
    EXPECT_EQ(style->MenuStyleToColor, 536870911);
    EXPECT_TRUE(style->BackgroundImageName.isEmpty());
    EXPECT_EQ(style->DirectoryConfig, styleFolder());
    EXPECT_TRUE(QDir(styleFolder()).exists());
    EXPECT_FALSE(style->BackGroundExists());
}

TEST_F(LookSettingsTest, SavedMenuStyleIsReadAtOnceWhileLanguageAndStyleReachOnlyTheDatabase)
{
    seedMinimal();
    putWorkstation(QStringLiteral("P_Lingua"), QStringLiteral("1"));
    auto store = load();
    TAppsMenuStyle& style = *store->GetAppsmenustyle();
    style.MenuStyle = 3;
    style.ToolbarStyleBorderColor = -16777201;
    style.BackgroundImageName = QStringLiteral("sfondo.png");
    style.SaveParametri();
    EXPECT_EQ(store->Postazione().GetIntParam(QStringLiteral("H_MenuStyle"), 0), 3);
    EXPECT_EQ(value(company(), host(), QStringLiteral("H_ToolbarStyleBorderColor")).toString(),
              QStringLiteral("-16777201"));
    EXPECT_EQ(value(company(), host(), QStringLiteral("H_BackgroundImage")).toString(), QStringLiteral("sfondo.png"));

    store->p_Lingua = 2;
    store->p_AppStyle = QStringLiteral("Fusion");
    store->p_StartScreen = 1;
    store->SaveLinguaParametri();
    store->SaveAppStyleParametri();
    EXPECT_EQ(store->Postazione().GetIntParam(QStringLiteral("P_Lingua"), 0), 1);
    EXPECT_EQ(value(company(), host(), QStringLiteral("P_Lingua")).toString(), QStringLiteral("2"));

    store = load();
    EXPECT_EQ(store->p_Lingua, 2);
    EXPECT_EQ(store->p_AppStyle, QStringLiteral("Fusion"));
    EXPECT_EQ(store->p_StartScreen, 1);
    EXPECT_EQ(store->GetAppsmenustyle()->MenuStyle, 3);
    EXPECT_EQ(store->GetAppsmenustyle()->ToolbarStyleBorderColor, -16777201);
}

TEST_F(LookSettingsTest, BackgroundExistsOnlyForANamedFileInTheStyleFolder)
{
    seedMinimal();
    const auto store = load();
    TAppsMenuStyle& style = *store->GetAppsmenustyle();
    QFile picture(styleFolder() + QStringLiteral("/sfondo.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const struct
    {
        const char* name;
        bool exists;
    } cases[] = {{"   ", false}, {"mancante.png", false}, {"sfondo.png", true}};
    for (const auto& c : cases) {
        style.BackgroundImageName = QString::fromUtf8(c.name);
        EXPECT_EQ(style.BackGroundExists(), c.exists) << c.name;
    }
    EXPECT_EQ(style.GetBackGroundImageFilePath(), styleFolder() + QStringLiteral("/sfondo.png"));
}

TEST(TAppsMenuStyle, StyleNumbersOutsideOneToSixGiveTheBlueStyle)
{
    const struct
    {
        int number;
        TTMSStyle style;
    } cases[] = {{0, TTMSStyle::tsOffice2003Blue},     {1, TTMSStyle::tsOffice2003Silver},
                 {3, TTMSStyle::tsOffice2003Classic},  {5, TTMSStyle::tsOffice2007Obsidian},
                 {6, TTMSStyle::tsOffice2007Silver},   {7, TTMSStyle::tsOffice2003Blue}};
    for (const auto& c : cases)
        EXPECT_EQ(TAppsMenuStyle::GetTMSStyle(c.number), c.style) << c.number;
}

} // namespace
