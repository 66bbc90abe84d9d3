// The notice of a kitchen-monitor configuration that could not be sent: its texts, that it
// closes itself with OK, and a screenshot for a person to look at.
#include "common/ui/modaldriver.h"
#include "hotel/restaurant/kitchen/ui/tfrmkitchenmonitorconfmessage.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(TfrmKitchenMonitorConfMessageTest, ShowsTheWarningAndClosesItselfWithOk)
{
    test::ensureApplication();
    TfrmKitchenMonitorConfMessage dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("KitchenMonitor - Invio Configurazione"));
    EXPECT_EQ(dlg.tmr->interval(), 30000);
    EXPECT_FALSE(dlg.tmr->isActive());
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dlg.lblMessage->text().split(QStringLiteral("\n\n")),
              (QStringList{QStringLiteral("Attenzione! Si è verificato un errore. "),
                           QStringLiteral("Controllare che tutti i KitchenMonitors configurati siano accesi e raggiungibili."),
                           QStringLiteral("(Ogni 30 secondi l'applicazione farà un tentativo automatico di invio configurazione)")}));

    dlg.tmr->setInterval(50);
    dlg.show();
    EXPECT_TRUE(dlg.tmr->isActive());
    QApplication::processEvents();
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(dlg.grab().save(folder + QStringLiteral("/kitchen-monitor-conf-message.png")));
    EXPECT_GE(dlg.lblMessage->height(), dlg.lblMessage->heightForWidth(dlg.lblMessage->width()))
        << "the message is cut off";
    QElapsedTimer t;
    t.start();
    while (dlg.isVisible() && t.elapsed() < 5000)
        QApplication::processEvents();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.tmr->isActive());
}

TEST(TfrmKitchenMonitorConfMessageTest, ClosingStopsTheTimer)
{
    test::ensureApplication();
    TfrmKitchenMonitorConfMessage dlg;
    dlg.show();
    dlg.btnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.tmr->isActive());
}

} // namespace
