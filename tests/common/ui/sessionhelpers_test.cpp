#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/ui/accessoesclusivo.h"
#include "common/ui/frasecasuale.h"
#include "common/ui/idlemonitor.h"
#include "common/ui/windowregistry.h"
#include "hotel/settings/schema/schemafixture.h"
#include "modaldriver.h"
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

using namespace variz;

namespace {

class Windows : public IWindowRegistry
{
public:
    explicit Windows(QStringList names) : names(std::move(names)) {}
    QStringList OpenWindowNames() const override { return names; }
    void BringToFront(const QString& name) override { raised << name; }
    QStringList names;
    QStringList raised;
};

QString Refusal(const std::function<void()>& run)
{
    try {
        run();
    } catch (const Exception& e) {
        return e.message();
    }
    return {};
}

const QString kWindowsOpen = QStringLiteral(
    "E' possibile accedere a questa funzione solo quando non vi sono altre finestre aperte all'interno dell'applicazione!");
const QString kOthersConnected = QStringLiteral(
    "Altre postazioni risultano connesse al database in questo momento: impossibile accedere alla funzione selezionata!");

TEST(AccessoEsclusivo, OnlyTheStartPanelMayBeOpenAndItIsBroughtToTheFront)
{
    const struct
    {
        QStringList open;
        bool refused;
    } cases[] = {
        {{}, false},
        {{QStringLiteral("frmMainModern")}, false},
        {{QStringLiteral("frmPrenotaz")}, true},
        {{QStringLiteral("frmMainModern"), QStringLiteral("frmPrenotaz")}, true},
    };
    for (const auto& c : cases) {
        Windows w(c.open);
        // The dedicated connections stop the check before the attachments: no connection needed.
        EXPECT_EQ(Refusal([&] { CheckAccessoEsclusivo(&w, true, nullptr); }), c.refused ? kWindowsOpen : QString())
            << c.open.join(',').toStdString();
        EXPECT_EQ(w.raised, c.open.size() == 1 && !c.refused ? QStringList{kStartPanelName} : QStringList{});
    }
    // Without a registered main window nothing is open.
    SetWindowRegistry(nullptr);
    EXPECT_NO_THROW(CheckAccessoEsclusivo(false, nullptr));
}

class AccessoEsclusivoDb : public test::CompanyDbFixture
{
};

TEST_F(AccessoEsclusivoDb, AThirdAttachmentOfTheProgramUserRefusesUnlessTheConnectionsAreDedicated)
{
    Windows none({});
    auto own = connectAsProgram();
    auto second = connectAsProgram();
    auto other = connectAs(QStringLiteral("ALTRO")); // not the programs' user: never counted
    EXPECT_NO_THROW(CheckAccessoEsclusivo(&none, false, own.get()));

    auto third = connectAsProgram();
    EXPECT_EQ(Refusal([&] { CheckAccessoEsclusivo(&none, false, own.get()); }), kOthersConnected);
    EXPECT_NO_THROW(CheckAccessoEsclusivo(&none, true, own.get()));
    third.reset();
    EXPECT_NO_THROW(CheckAccessoEsclusivo(&none, false, own.get()));
}

TEST(IdleMonitor, CountsWholeSecondsSinceTheLastInputAcrossTheTickWrap)
{
    test::ensureApplication();
    std::uint32_t now = 0xFFFFF000u; // 4096 ms before the 32-bit counter wraps
    {
        TIdleMonitor monitor([&now] { return now; });
        now += 2999;
        EXPECT_EQ(IdleSeconds(), 2);
        now += 6000; // past the wrap
        EXPECT_EQ(IdleSeconds(), 8);

        QWidget w;
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&w, &key);
        EXPECT_EQ(IdleSeconds(), 0);
        now += 1500;
        QEvent paint(QEvent::UpdateRequest); // not input
        QApplication::sendEvent(&w, &paint);
        EXPECT_EQ(IdleSeconds(), 1);
    }
    EXPECT_EQ(IdleSeconds(), 0); // no monitor
}

TEST(FraseCasuale, JoinsOnePhraseOfEachListAndShowsItAsAMessage)
{
    std::vector<int> bounds;
    const QString first = ComponiFraseCasuale([&bounds](int bound) { bounds.push_back(bound); return 0; });
    EXPECT_EQ(first, QStringLiteral("L'utenza potenziale si caratterizza per il ribaltamento della logica "
                                    "assistenziale preesistente nel primario interesse della popolazione "
                                    "sostanziando e vitalizzando nei tempi brevi, anzi brevissimi la trasparenza "
                                    "di ogni atto decisionale."));
    EXPECT_EQ(bounds, std::vector<int>(7, 10));
    const QString last = ComponiFraseCasuale([](int bound) { return bound - 1; });
    EXPECT_TRUE(last.endsWith(QLatin1Char('.')));
    EXPECT_NE(last, first);

    ScriptedPromptService prompts;
    SetPromptService(&prompts);
    FraseCasuale();
    SetPromptService(nullptr);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked().front().kind, ScriptedPromptService::Asked::Message);
    EXPECT_TRUE(prompts.asked().front().text.endsWith(QLatin1Char('.')));
}

} // namespace
