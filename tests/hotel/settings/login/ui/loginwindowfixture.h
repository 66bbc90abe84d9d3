#pragma once
// LoginWindowFixture: the login window over the seeded configuration database of the login
// model's tests, driven inside its modal loop; messages go to a scripted prompt service so
// that the test reads exactly what the user was told.
#include "common/ui/modaldriver.h"
#include "hotel/settings/login/loginfixture.h"
#include "hotel/settings/login/ui/tformlogin.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace variz::test {

class LoginWindowFixture : public LoginFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        LoginFixture::SetUp();
        QApplication::setApplicationDisplayName(QStringLiteral("Variz Hotel"));
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        LoginFixture::TearDown();
    }

    std::unique_ptr<TformLogin> window(int edizione = 1, int lingua = 1,
                                       TTipoCardLogin card = TTipoCardLogin::tclNoCard)
    {
        auto w = std::make_unique<TformLogin>(conn(), edizione, lingua, QStringLiteral("5.22.03"), card, nullptr,
                                              QString(), [this] { return clock; });
        w->LoadBanner();
        return w;
    }
    // The start-up login, with the test's hands on the open window.
    int startupLogin(TformLogin& w, std::function<void(TformLogin&)> hands, bool numPad = false)
    {
        driver.then([&w, hands](QWidget*) {
            activate(w);
            hands(w);
            if (w.isVisible()) // a test that left it open: end the modal loop all the same
                w.hide();
        });
        return w.VisualizzaLogin({}, {}, true, numPad, false);
    }

    // The offscreen platform activates nothing by itself; focus needs an active window.
    static void activate(QWidget& w)
    {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Keys as the keyboard sends them to the focused control.
    static void key(QWidget* target, int k, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
    static void type(QWidget* target, const QString& text)
    {
        for (QChar ch : text)
            key(target, 0, QString(ch));
    }
    QString lastMessage() const
    {
        const QStringList m = prompts.messages();
        return m.isEmpty() ? QString() : m.back();
    }

    ModalDriver driver;
    ScriptedPromptService prompts;
};

} // namespace variz::test
