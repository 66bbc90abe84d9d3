// The login of the hotel and beach editions in languages 1 and 2: captions by language,
// the edition's colours, 611 pixels without a banner, no text cut off; each is saved as a
// PNG in the build folder for a person to look at.
#include "loginwindowfixture.h"
#include <QDir>
#include <QLabel>

using namespace variz;

namespace {
class LoginScreenshots : public variz::test::LoginWindowFixture {};
}

TEST_F(LoginScreenshots, CaptionsColoursAndWidthByEditionAndLanguage)
{
    const struct
    {
        int edizione;
        int lingua;
        const char* operatore;
        const char* azienda;
        const char* ok;
        const char* annulla;
    } cases[] = {
        {1, 1, "User:", "Database:", "Accedi", "Annulla"},
        {1, 2, "Operator:", "Company:", "Ok", "Cancel"},
        {5, 1, "User:", "Database:", "Accedi", "Annulla"},
        {5, 2, "Operator:", "Company:", "Ok", "Cancel"},
    };
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    for (const auto& c : cases) {
        auto w = window(c.edizione, c.lingua);
        startupLogin(*w, [&](TformLogin& f) {
            EXPECT_EQ(f.lblOperatore->text(), QString::fromUtf8(c.operatore));
            EXPECT_EQ(f.lblAzienda->text(), QString::fromUtf8(c.azienda));
            EXPECT_EQ(f.lblPasswordOperatore->text(), "Password:");
            EXPECT_EQ(f.btnOk->text(), QString::fromUtf8(c.ok));
            EXPECT_EQ(f.btnAnnulla->text(), QString::fromUtf8(c.annulla));
            EXPECT_EQ(f.width(), 611);
            const TformLogin::Colori colori = TformLogin::ColoriEdizione(c.edizione);
            EXPECT_EQ(f.palette().color(QPalette::Window), colori.finestra);
            EXPECT_EQ(f.pnlLoginData->palette().color(QPalette::Window), colori.pannelli);
            EXPECT_EQ(f.pnlProgramName->palette().color(QPalette::Window), colori.pannelli);
            for (QLabel* l : {f.lblOperatore, f.lblAzienda, f.lblPasswordOperatore, f.lblClock})
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            for (QPushButton* b : {f.btnOk, f.btnAnnulla})
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            const QString file = QStringLiteral("%1/login-edizione%2-lingua%3.png").arg(folder).arg(c.edizione).arg(c.lingua);
            EXPECT_TRUE(f.grab().save(file)) << file.toStdString();
            f.btnAnnulla->click();
        });
    }
}
