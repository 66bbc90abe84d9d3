#include "common/ui/busystatusbar.h"
#include "common/ui/dialogpromptservice.h"
#include "common/ui/tdlgtouchpopup.h"
#include "common/ui/tfrmutil.h"
#include "common/ui/modaldriver.h"
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace variz;
using variz::test::ModalDriver;

namespace {

class StatusBar : public IBusyStatusBar
{
public:
    void SetStatusText(const QString& t) override { text = t; }
    void SetHintDisplay(bool on) override { hints = on; }
    QString text = QStringLiteral("(suggerimento)");
    bool hints = true;
};

class DialogPrompts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setApplicationDisplayName(QStringLiteral("Variz Hotel"));
        service.SetSoundPlayer([this](TSystemSound s) { sounds.push_back(s); });
        SetPromptService(&service);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }

    ModalDriver driver; // before the service: it makes the application
    TDialogPromptService service{QStringLiteral("Beach")};
    std::vector<TSystemSound> sounds;
};

// Types as the keyboard does, one key event per character (accented letters included).
void typeText(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    }
}

// One input: what the window showed and what came back.
struct InputSeen
{
    QString text;
    int maxLength = 0;
    bool masked = false;
    int tag = 0;
    int editWidth = 0;
    int width = 0;
    int cancelX = 0;
};

} // namespace

TEST_F(DialogPrompts, ConfermaDoppiaAsksTheSecondQuestionOnlyAfterAYes)
{
    using A = ModalDriver::Action;
    const A yes = ModalDriver::click(QStringLiteral("Sì"));
    const A no = ModalDriver::click(QStringLiteral("No"));
    const A close = ModalDriver::closeBox();
    const struct
    {
        std::vector<A> answers;
        bool result;
    } cases[] = {
        {{no}, false},
        {{close}, false},
        {{yes, no}, false},
        {{yes, close}, false},
        {{yes, yes}, true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const size_t before = driver.seen().size();
        for (const A& a : cases[i].answers)
            driver.then(a);
        EXPECT_EQ(ConfermaDoppia(QStringLiteral("cancellare l'archivio")), cases[i].result) << i;
        ASSERT_EQ(driver.seen().size() - before, cases[i].answers.size()) << i;
        const auto& first = driver.seen()[before];
        EXPECT_EQ(first.text, QStringLiteral("Si è sicuri di voler cancellare l'archivio?"));
        EXPECT_EQ(first.title, QStringLiteral("Variz Hotel"));
        if (cases[i].answers.size() > 1) {
            EXPECT_EQ(driver.seen()[before + 1].text,
                      QStringLiteral("Si è VERAMENTE sicuri di voler cancellare l'archivio?"));
        }
    }
}

TEST_F(DialogPrompts, MessageDlgBeepPlaysTheSoundAndShowsTheTitleOfItsKind)
{
    const struct
    {
        MsgDlgType type;
        TSystemSound sound;
        const char* title;
        QMessageBox::Icon icon;
    } cases[] = {
        {MsgDlgType::Warning, TSystemSound::Exclamation, "Avviso", QMessageBox::Warning},
        {MsgDlgType::Error, TSystemSound::Hand, "Errore", QMessageBox::Critical},
        {MsgDlgType::Information, TSystemSound::Asterisk, "Informazioni", QMessageBox::Information},
        {MsgDlgType::Confirmation, TSystemSound::Question, "Conferma", QMessageBox::Question},
        {MsgDlgType::Custom, TSystemSound::Beep, "Variz Hotel", QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        sounds.clear();
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        driver.then([&icon](QWidget* w) {
            icon = qobject_cast<QMessageBox*>(w)->icon();
            ModalDriver::click(QStringLiteral("Riprova"))(w);
        });
        EXPECT_EQ(MessageDlgBeep(QStringLiteral("Stampante non pronta"), c.type, mbAbort | mbRetry | mbIgnore), mrRetry);
        EXPECT_EQ(sounds, std::vector<TSystemSound>{c.sound});
        EXPECT_EQ(driver.seen().back().title, QString::fromUtf8(c.title));
        EXPECT_EQ(driver.seen().back().text, QStringLiteral("Stampante non pronta"));
        EXPECT_EQ(icon, c.icon);
    }
}

TEST_F(DialogPrompts, MessageDlgBeepClosedByItsCloseBoxGivesTheCautiousAnswer)
{
    const struct
    {
        MsgDlgButtons buttons;
        int result;
    } cases[] = {
        {mbYes | mbNo | mbCancel, mrNo},
        {mbOK | mbCancel, mrCancel},
        {mbOK, mrOk},
        {mbHelp, mrOk}, // no help button: the dialog still has a way out
    };
    for (const auto& c : cases) {
        driver.then(ModalDriver::closeBox());
        EXPECT_EQ(MessageDlgBeep(QStringLiteral("Continuare?"), MsgDlgType::Confirmation, c.buttons), c.result)
            << c.buttons;
    }
}

TEST_F(DialogPrompts, TouchQuestionsUseThePopupWithTheEditionNameAsCaption)
{
    TdlgTouchPopupMode mode{};
    QString family;
    bool noVisible = false;
    const auto look = [&](QWidget* w) {
        auto* popup = qobject_cast<TdlgTouchPopup*>(w);
        ASSERT_NE(popup, nullptr);
        mode = popup->Mode();
        family = popup->lblMsg->font().family();
        noVisible = popup->btnNo->isVisible();
    };
    driver.then([&](QWidget* w) {
        look(w);
        ModalDriver::click(QStringLiteral("OK"))(w);
    });
    EXPECT_TRUE(Conferma(QStringLiteral("Chiudere il conto?"), true, true));
    EXPECT_EQ(driver.seen().back().title, QStringLiteral("Beach"));
    EXPECT_EQ(driver.seen().back().text, QStringLiteral("Chiudere il conto?"));
    EXPECT_EQ(mode, TdlgTouchPopupMode::tpmYesNo);
    EXPECT_TRUE(noVisible);
    EXPECT_EQ(family, QStringLiteral("Courier New"));

    driver.then(ModalDriver::click(QStringLiteral("NO")));
    EXPECT_FALSE(Conferma(QStringLiteral("Chiudere il conto?"), true, false));
    driver.then(ModalDriver::closeBox());
    EXPECT_FALSE(Conferma(QStringLiteral("Chiudere il conto?"), true, false));

    driver.then([&](QWidget* w) {
        look(w);
        ModalDriver::click(QStringLiteral("OK"))(w);
    });
    Messaggio(QStringLiteral("Conto chiuso"), true, false);
    EXPECT_EQ(driver.seen().back().title, QStringLiteral("Beach"));
    EXPECT_EQ(mode, TdlgTouchPopupMode::tpmYes);
    EXPECT_FALSE(noVisible);
    EXPECT_EQ(family, QStringLiteral("Arial"));
    EXPECT_TRUE(sounds.empty()); // only the message dialog plays a sound
}

TEST_F(DialogPrompts, InputValoreSizesMasksAndCapitalisesAsAsked)
{
    const int a = QFontMetrics(TfrmUtil().font()).horizontalAdvance(u'A');
    const struct
    {
        const char* name;
        const char* value;
        int maxLength;
        int options;
        const char* typed;   // replaces the text before the answer
        bool ok;
        bool result;
        const char* after;
        int letters;         // the edit's width in letters A
        bool masked;
    } cases[] = {
        {"cut, cancelled", "ABCDEF", 4, 0, nullptr, false, false, "ABCD", 5, false},
        {"cut, confirmed", "ABCDEF", 4, 0, nullptr, true, true, "ABCD", 5, false},
        {"masked capitals", "", 10, 129, "ab1cè", true, true, "AB1Cè", 11, true},
        {"no capitals without tag 1", "", 10, 2, "ab", true, true, "ab", 11, false},
        {"long field", "x", 80, 0, nullptr, false, false, "x", 61, false},
    };
    for (const auto& c : cases) {
        InputSeen seen;
        driver.then([&](QWidget* w) {
            auto* form = qobject_cast<TfrmUtil*>(w);
            ASSERT_NE(form, nullptr);
            seen = {form->txtUtil->text(), form->txtUtil->maxLength(),
                    form->txtUtil->echoMode() == QLineEdit::Password, form->Tag(), form->txtUtil->width(),
                    form->width(), form->btnAnnulla->x()};
            if (c.typed) {
                form->txtUtil->clear();
                typeText(form->txtUtil, QString::fromUtf8(c.typed));
            }
            (c.ok ? form->btnOk : form->btnAnnulla)->click();
        });
        QString value = QString::fromUtf8(c.value);
        EXPECT_EQ(InputValore(QStringLiteral("Codice"), value, c.maxLength, c.options), c.result) << c.name;
        EXPECT_EQ(value, QString::fromUtf8(c.after)) << c.name;
        EXPECT_EQ(driver.seen().back().title, QStringLiteral("Codice")) << c.name;
        EXPECT_EQ(seen.text, QString::fromUtf8(c.value).left(c.maxLength)) << c.name;
        EXPECT_EQ(seen.maxLength, c.maxLength) << c.name;
        EXPECT_EQ(seen.masked, c.masked) << c.name;
        EXPECT_EQ(seen.tag, c.options & 0x7F) << c.name;
        EXPECT_EQ(seen.editWidth, c.letters * a) << c.name;
        const int width = seen.editWidth < 145 ? 161 : seen.editWidth + 16;
        EXPECT_EQ(seen.width, width) << c.name;
        EXPECT_EQ(seen.cancelX, width - 81) << c.name;
    }
    driver.then(ModalDriver::closeBox());
    QString value = QStringLiteral("12");
    EXPECT_FALSE(InputValore(QStringLiteral("Codice"), value, 4));
    EXPECT_EQ(value, QStringLiteral("12"));
}

TEST_F(DialogPrompts, MostraAttesaIsNotCounted)
{
    StatusBar bar;
    const struct
    {
        bool statusBar;
        std::vector<bool> calls;
        bool busy;
    } cases[] = {
        {true, {true}, true},
        {true, {true, true, false}, false},
        {true, {true, false, true}, true},
        {false, {true, true}, true},
        {false, {true, true, false}, false},
    };
    for (const auto& c : cases) {
        bar = StatusBar();
        service.SetStatusBar(c.statusBar ? &bar : nullptr);
        for (bool b : c.calls)
            MostraAttesa(b);
        EXPECT_EQ(service.Busy(), c.busy);
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, c.busy);
        if (c.busy) {
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        if (c.statusBar) {
            EXPECT_EQ(bar.text, c.busy ? QStringLiteral("Attendere...") : QString());
            EXPECT_EQ(bar.hints, !c.busy);
        }
        MostraAttesa(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr); // one false ends it all
    }
}
