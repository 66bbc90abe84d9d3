// The e-invoice question as the start-up shows it: each button gives its choice, the close
// box gives no answer; saved as a PNG for a person to look at.
#include "common/ui/modaldriver.h"
#include "hotel/settings/login/ui/tfrmattivazioneserviziotelematico.h"
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace variz;
using variz::test::ModalDriver;

TEST(TfrmAttivazioneServizioTelematico, ButtonsGiveTheChoiceAndTheCloseBoxNoAnswer)
{
    const struct
    {
        ModalDriver::Action action;
        std::optional<bool> answer;
    } cases[] = {
        {ModalDriver::click(QStringLiteral("Si, attiva Fatturazione Elettronica")), true},
        {ModalDriver::click(QStringLiteral("No, non sono soggetto alla Fattura elettronica")), false},
        {ModalDriver::closeBox(), std::nullopt},
    };
    for (const auto& c : cases) {
        ModalDriver driver;
        driver.then(c.action);
        TAttivazioneFatturaElettronicaDialog question;
        EXPECT_EQ(question.ChiediFatturaElettronica(), c.answer);
        EXPECT_EQ(driver.pending(), 0);
        ASSERT_EQ(driver.seen().size(), 1u);
        EXPECT_EQ(driver.seen().front().title, QStringLiteral("Attivazione Fattura Elettronica"));
    }
}

TEST(TfrmAttivazioneServizioTelematico, Screenshot)
{
    variz::test::ensureApplication();
    TfrmAttivazioneServizioTelematico frm;
    frm.show();
    for (QPushButton* b : {frm.btnSi, frm.btnNo})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_GE(frm.lblTitolo->width(), frm.lblTitolo->sizeHint().width());
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(frm.grab().save(folder + QStringLiteral("/attivazione-fattura-elettronica.png")));
}
