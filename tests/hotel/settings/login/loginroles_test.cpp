// The roles of the login window without the window: progress arithmetic, closing rules per
// mode, the splash, and the out-of-date notice with its release-date table.
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "hotel/settings/login/loginmodelbase.h"
#include "hotel/settings/login/logincaptions.h"
#include "hotel/settings/login/releasedate.h"
#include "common/sys/version.h"
#include "support/printers.h"
#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(LoginProgress, FiftyTwoSingleStepsMoveTheBarToTheNearestPerCentUpToOneHundred)
{
    TLoginModelBase m;
    int repaints = 0;
    m.OnProgressBar = [&] { ++repaints; };
    m.VisualizzaProgressBar("Caricamento dell'applicazione in corso...", 52);
    EXPECT_EQ(m.PosizioneProgressBar(), 0);
    std::vector<int> positions;
    for (int k = 1; k <= 52; ++k) {
        EXPECT_EQ(m.AvanzaProgressBar(1), k);
        positions.push_back(m.PosizioneProgressBar());
        EXPECT_EQ(m.PosizioneProgressBar(), int(std::nearbyint(k * 100.0 / 52))) << k;
    }
    EXPECT_EQ((std::vector<int>{positions[0], positions[1], positions[2]}), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(positions.back(), 100);
    EXPECT_EQ(repaints, 53);
    // Closing is refused while the bar is shown, also after it reached the end.
    m.NascondiProgressBar();
    EXPECT_EQ(m.PosizioneProgressBar(), 100);
    EXPECT_FALSE(m.PuoChiudere(mrOk));
    EXPECT_FALSE(m.PuoChiudere(mrCancel));
}

TEST(LoginProgress, HalvesRoundToEven)
{
    const struct
    {
        int steps, max, percent;
    } cases[] = {{1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88}, {1, 200, 0}, {3, 200, 2}, {8, 8, 100}, {0, 3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TLoginModelBase::PercentualeProgressBar(c.steps, c.max), c.percent) << c.steps << "/" << c.max;
}

TEST(LoginProgress, ABarWithoutStepsIsRefusedAndMovesNothingOutsideItsMode)
{
    TLoginModelBase m;
    EXPECT_THROW(m.VisualizzaProgressBar("x", 0), Exception);
    m.AvanzaProgressBar(5);
    EXPECT_EQ(m.PosizioneProgressBar(), 0);
}

TEST(LoginClosing, EachModeDecidesWhetherTheWindowMayClose)
{
    const struct
    {
        const char* name;
        std::function<void(TLoginModelBase&)> show;
        int result;
        bool mayClose;
    } cases[] = {
        {"hidden", [](TLoginModelBase&) {}, mrCancel, true},
        {"splash", [](TLoginModelBase& m) { m.VisualizzaSplashScreen(); }, mrCancel, true},
        {"progress", [](TLoginModelBase& m) { m.VisualizzaProgressBar("x", 3); }, mrOk, false},
        {"login, cancel enabled", [](TLoginModelBase& m) { m.VisualizzaLogin({}, {}, true, false, false, {}, {}); },
         mrCancel, true},
        {"login without cancel, system close",
         [](TLoginModelBase& m) { m.VisualizzaLogin({TElementoLogin::elAnnulla}, {}, true, false, false, {}, {}); },
         mrCancel, false},
        {"login without cancel, confirmed",
         [](TLoginModelBase& m) { m.VisualizzaLogin({TElementoLogin::elAnnulla}, {}, true, false, false, {}, {}); },
         mrOk, true},
    };
    for (const auto& c : cases) {
        TLoginModelBase m;
        c.show(m);
        EXPECT_EQ(m.PuoChiudere(c.result), c.mayClose) << c.name;
    }
}

TEST(LoginClosing, OnlyASplashScreenClosesOnAClick)
{
    TLoginModelBase m;
    EXPECT_FALSE(m.NascondiSplashScreen());
    m.VisualizzaSplashScreen();
    EXPECT_TRUE(m.NascondiSplashScreen());
}

class OutOfDateNotice : public ::testing::Test
{
protected:
    void SetUp() override { SetPromptService(&prompts); }
    void TearDown() override
    {
        SetPromptService(nullptr);
        ProgramClock::setMachineClock({});
    }
    // Puts the machine's clock this far after the release of build 1795 (13 January 2026).
    static void releasePlus(qint64 hours)
    {
        const QDateTime now = QDateTime(QDate(2026, 1, 13), QTime(0, 0)).addSecs(hours * 3600);
        ProgramClock::setMachineClock([now] { return now; });
    }
    ScriptedPromptService prompts;
};

TEST_F(OutOfDateNotice, AppearsOnlyFromTwoYearsAwayFromTheRelease)
{
    const struct
    {
        qint64 hours;
        bool notice;
    } cases[] = {{730 * 24 + 11, false}, {730 * 24 + 13, true}, {-(730 * 24 + 13), true},
                 {-(730 * 24 + 11), false}, {0, false}, {3000 * 24, true}};
    for (const auto& c : cases) {
        releasePlus(c.hours);
        EXPECT_EQ(TLoginModelBase::AvvisoVersione(1795, Now()).isEmpty(), !c.notice) << c.hours;
    }
}

TEST_F(OutOfDateNotice, IsShownAsAWarningWhenTheWindowClosesAndTheWindowStillCloses)
{
    releasePlus(730 * 24 + 13);
    TLoginModelBase m;
    m.VisualizzaLogin({}, {}, true, false, false, {}, {});
    m.Chiudi(1795);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, TLoginModelBase::TestoAvvisoVersione());
    EXPECT_EQ(prompts.asked()[0].type, MsgDlgType::Warning);
    EXPECT_EQ(prompts.asked()[0].buttons, MsgDlgButtons(mbOK));
    EXPECT_TRUE(TLoginModelBase::TestoAvvisoVersione().startsWith("Gentile Utente, la informiamo che la versione del\r\n"));
    EXPECT_EQ(m.Modalita(), TModalitaFormLogin::mflHidden);
}

QStringList logged;
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logged << message;
}

TEST_F(OutOfDateNotice, ABuildMissingFromTheTableShowsNothingAndIsLogged)
{
    releasePlus(5000 * 24);
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    TLoginModelBase m;
    m.VisualizzaSplashScreen();
    m.Chiudi(1319);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(m.Modalita(), TModalitaFormLogin::mflHidden);
    EXPECT_EQ(logged, QStringList{"ReleaseDate: build 1319 non schedata!"});
}

TEST(ReleaseDateTable, KnowsEveryReleasedBuildInDateOrderAndNothingElse)
{
    EXPECT_EQ(ReleaseDateCount(), 435);
    EXPECT_EQ(ToQDate(ReleaseDate(1250)), QDate(2005, 9, 1));
    EXPECT_EQ(ToQDate(ReleaseDate(1786)), QDate(2025, 2, 19));
    EXPECT_EQ(ToQDate(ReleaseDate(1792)), QDate(2025, 7, 29));
    EXPECT_EQ(ToQDate(ReleaseDate(1795)), QDate(2026, 1, 13));
    EXPECT_EQ(ToQDate(ReleaseDate(1713)), QDate(2020, 2, 3));
    TDateTime previous = 0;
    int present = 0;
    for (int build = 1250; build <= 1795; ++build) {
        try {
            const TDateTime d = ReleaseDate(build);
            EXPECT_GE(d, previous) << build;
            previous = d;
            ++present;
        } catch (const Exception&) {
        }
    }
    EXPECT_EQ(present, 435);
    for (int build : {1249, 1319, 1473, 1796}) {
        try {
            ReleaseDate(build);
            ADD_FAILURE() << build;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("ReleaseDate: build %1 non schedata!").arg(build));
        }
    }
}

} // namespace

namespace {

TEST(LoginCaptionsByLanguage, ItalianForOneAndNineTheListedSetsOtherwiseNone)
{
    const struct
    {
        int lingua;
        const char* azienda;
        const char* operatore;
        const char* ok;
    } cases[] = {{1, "Database:", "User:", "Accedi"},   {9, "Database:", "User:", "Accedi"},
                 {2, "Company:", "Operator:", "Ok"},    {3, "Société:", "Opérateur:", "Ok"},
                 {5, "Компания:", "Оператор:", "Хорошо"}, {6, "公司名称：", "运营商：", "行"},
                 {8, "Firma:", "Operator:", "Ok"}};
    for (const auto& c : cases) {
        const auto captions = LoginCaptions(c.lingua);
        ASSERT_TRUE(captions) << c.lingua;
        EXPECT_EQ(captions->azienda, QString::fromUtf8(c.azienda)) << c.lingua;
        EXPECT_EQ(captions->operatore, QString::fromUtf8(c.operatore)) << c.lingua;
        EXPECT_EQ(captions->ok, QString::fromUtf8(c.ok)) << c.lingua;
    }
    EXPECT_FALSE(LoginCaptions(0));
    EXPECT_FALSE(LoginCaptions(10));
}

TEST(LoginCaptionsByLanguage, TheVersionLabelShowsTheGivenTextOrTheProgramsVersion)
{
    EXPECT_EQ(LoginVersionLabel("5.22.00.1795"), "<P align=\"center\">5.22.00.1795 64 bit</P>");
    const VersionNumbers v = ProgramVersion();
    EXPECT_EQ(LoginVersionLabel({}), QStringLiteral("<P align=\"center\">v%1.%2.%3 64 bit</P>")
                                         .arg(v.major)
                                         .arg(v.minor)
                                         .arg(v.release, 2, 10, QChar(u'0')));
}

} // namespace
