// The lock-override window: only the entitled users are offered, a wrong pair keeps it open
// with its message, the right one closes it with OK, "Annulla" with cancel.
#include "hotel/settings/company/ui/tfrmlockmanagerauth.h"
#include "loginwindowfixture.h"
#include <QLabel>

using namespace variz;

namespace {
class LockManagerAuthWindow : public variz::test::LoginWindowFixture {};
}

TEST_F(LockManagerAuthWindow, AsksUntilTheCredentialsOfAnEntitledUserAreRight)
{
    exec("UPDATE UTENTI SET GESTIONE_LOCK = 1 WHERE USERNAME = 'mario'");
    const QStringList entitled{"ADMIN", "mario"};
    TfrmLockManagerAuth w;
    QStringList offered, messages;
    QString title, text;
    driver.then([&](QWidget*) {
        title = w.windowTitle();
        text = w.lblMessaggio->text();
        for (int i = 0; i < w.cbxOperatore->count(); ++i)
            offered << w.cbxOperatore->itemText(i);
        w.cbxOperatore->setCurrentText("mario");
        for (const char* pw : {"segreto1", "Segreto1"}) {
            w.txtPassword->setText(pw);
            w.btnOk->click();
            messages << lastMessage();
        }
        if (w.isVisible()) // refused: end the showing all the same
            w.reject();
    });
    EXPECT_TRUE(w.Authorize(conn(), entitled));
    EXPECT_EQ(title, "Autenticazione");
    EXPECT_EQ(text, TLockManagerAuth::Explanation());
    EXPECT_EQ(offered, entitled);
    EXPECT_EQ(messages, QStringList({"Utente o password non corretti.", "Utente o password non corretti."}));
    EXPECT_EQ(prompts.messages().size(), 1); // the right pair showed nothing

    driver.then([&](QWidget*) { w.btnAnnulla->click(); });
    EXPECT_FALSE(w.Authorize(conn(), entitled));
}
