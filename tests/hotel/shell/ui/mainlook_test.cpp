// How the main window looks and speaks: the ribbon of each edition, look changes and the
// user's layout kept across a restart, the language table, and the tile start screen (with
// screenshots for a person to look at).
#include "common/db/dbfilesystem.h"
#include "common/db/statement.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/shell/look/ribbonfiles.h"
#include "hotel/shell/ui/aspettomain.h"
#include "hotel/shell/ui/paginewebservizi.h"
#include "common/core/errors.h"
#include "hotel/shell/ui/tfrmmain.h"
#include "hotel/shell/ui/tfrmmainmodern.h"
#include "hotel/shell/ui/tfrmribbonoptions.h"
#include "hotel/shell/ui/tribbon.h"
#include "mainwindowfixture.h"
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>

using namespace variz;
using namespace variz::test;

namespace {

using MainLookTest = TfrmMainTest;

TEST_F(MainLookTest, TheRibbonOfEachEdition)
{
    const struct
    {
        const char* edizione;
        const char* visibile;
        const char* nascosto;
    } casi[] = {
        {"Variz", "actClientiPrenotazioni", "actMenuGestioneTavoli"},
        {"Orlevo", "actMenuGestioneTavoli", "actClientiPrenotazioni"},
        {"Rezu", "actMenuGestioneTavoli", nullptr},
        {"Dirodo", nullptr, "actClientiPrenotazioni"},
        {"Beach", "actBeachMappa", "actClientiPrenotazioni"},
    };
    for (const auto& c : casi) {
        const QString edizione = QString::fromLatin1(c.edizione);
        avvio.reset();
        shell::TfrmMain w(start(edizione));
        w.resize(1200, 420);
        w.show();
        QApplication::processEvents();
        const QStringList schede = w.Ribbon()->Schede();
        EXPECT_EQ(schede.last(), QStringLiteral("Opzioni")) << c.edizione;
        EXPECT_TRUE(schede.contains(QStringLiteral("Sistema"))) << c.edizione;
        if (c.visibile)
            EXPECT_TRUE(w.Ribbon()->Comando(QString::fromLatin1(c.visibile))->isVisible()) << c.edizione;
        if (c.nascosto)
            EXPECT_FALSE(w.Ribbon()->Comando(QString::fromLatin1(c.nascosto))->isVisible()) << c.edizione;
        // Every tab but the options page holds only commands of the edition.
        for (int i = 0; i + 1 < w.Ribbon()->count(); ++i)
            for (QToolButton* b : w.Ribbon()->widget(i)->findChildren<QToolButton*>())
                EXPECT_TRUE(b->defaultAction()->isVisible()) << c.edizione;
        EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/ribbon-") + edizione.toLower() + QStringLiteral(".png")));
    }
}

TEST_F(MainLookTest, LookChangesAndTheUsersLayoutSurviveARestart)
{
    {
        shell::TfrmMain w(start(QStringLiteral("Variz")));
        shell::TAspettoMain& a = *w.Aspetto();
        // A new workstation: the default look, touch mode on.
        EXPECT_EQ(a.cbRibbonStyle->currentText(), QStringLiteral("Office 2007"));
        EXPECT_EQ(a.cbColorScheme->currentText(), QStringLiteral("Blue"));
        EXPECT_FALSE(a.cbColorSchemeAccent->isEnabled());
        EXPECT_TRUE(a.btnTouchMode->isChecked());
        // Office 2007 has no options page: the Options button opens the dialog instead.
        EXPECT_TRUE(a.bvtsOptions->isHidden());
        EXPECT_FALSE(a.btnOptions->isHidden());
        {
            ModalDriver driver;
            driver.then([](QWidget* d) {
                auto* o = dynamic_cast<shell::TfrmRibbonOptions*>(d);
                ASSERT_NE(o, nullptr);
                EXPECT_EQ(o->windowTitle(), QStringLiteral("Options"));
                EXPECT_TRUE(o->grab().save(screenshotFolder() + QStringLiteral("/ribbon-options-dialog.png")));
                EXPECT_FALSE(o->cbColorSchemeAccent->isEnabled());
                o->cbRibbonStyle->setCurrentIndex(2);
                emit o->cbRibbonStyle->activated(2);
                o->reject();
            });
            a.btnOptionsClick();
            EXPECT_EQ(driver.pending(), 0);
        }
        EXPECT_EQ(a.cbRibbonStyle->currentText(), QStringLiteral("Office 2007")) << "Cancel changes nothing";
        {
            ModalDriver driver;
            driver.then([](QWidget* d) {
                auto* o = dynamic_cast<shell::TfrmRibbonOptions*>(d);
                ASSERT_NE(o, nullptr);
                o->cbRibbonStyle->setCurrentIndex(1);
                emit o->cbRibbonStyle->activated(1);
                EXPECT_TRUE(o->cbColorSchemeAccent->isEnabled());
                o->cbScreenTipStyle->setCurrentIndex(1);
                o->accept();
            });
            a.btnOptionsClick();
        }
        EXPECT_EQ(a.cbRibbonStyle->currentText(), QStringLiteral("Office 2010"));
        EXPECT_EQ(a.cbScreenTipStyle->currentIndex(), 1);

        emit a.cbRibbonStyle->activated(3);
        EXPECT_FALSE(a.bvtsOptions->isHidden());
        EXPECT_TRUE(a.btnOptions->isHidden());
        EXPECT_TRUE(a.cbColorSchemeAccent->isEnabled());
        a.cbColorScheme->setCurrentText(QStringLiteral("Black"));
        emit a.cbColorScheme->activated(a.cbColorScheme->currentIndex());
        emit a.btnTouchMode->clicked(false);

        // The user hides a command; closing the customisation stores the layout.
        w.Ribbon()->ApplicaLayout({QStringLiteral("Sistema")}, {QStringLiteral("actClientiConti")});
        a.SalvaLayout();

        // A hint's long part goes to the status bar.
        QStatusTipEvent tip(QStringLiteral("Salva|Salva le modifiche."));
        QApplication::sendEvent(&w, &tip);
        EXPECT_EQ(w.Pannello(0)->text(), QStringLiteral("Salva le modifiche."));
    }
    avvio.reset();
    shell::TfrmMain w(start(QStringLiteral("Variz")));
    shell::TAspettoMain& a = *w.Aspetto();
    w.resize(1100, 300);
    w.show();
    w.Ribbon()->setCurrentIndex(w.Ribbon()->count() - 1);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/ribbon-opzioni.png")));
    EXPECT_EQ(a.cbRibbonStyle->currentText(), QStringLiteral("Office 2016"));
    EXPECT_EQ(a.cbColorScheme->currentText(), QStringLiteral("Black"));
    EXPECT_FALSE(a.btnTouchMode->isChecked());
    EXPECT_EQ(a.cbScreenTipStyle->currentIndex(), 1) << "the dialog's choice was stored";
    EXPECT_EQ(w.Ribbon()->Schede().first(), QStringLiteral("Sistema"));
    EXPECT_EQ(w.Ribbon()->Nascosti(), QStringList{QStringLiteral("actClientiConti")});
    for (int i = 0; i < w.Ribbon()->count(); ++i)
        for (QToolButton* b : w.Ribbon()->widget(i)->findChildren<QToolButton*>())
            EXPECT_NE(b->defaultAction()->objectName(), QStringLiteral("actClientiConti"));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(MainLookTest, TheLanguageTableTranslatesAndTheChoiceIsStored)
{
    TTabellaLingue t;
    t.ImpostaTesto(QStringLiteral("actEsci.Caption"), 2, QStringLiteral("Exit"));
    t.ImpostaTesto(QStringLiteral("IDS_156"), 2, QStringLiteral("Various reports"));
    t.ImpostaTesto(QStringLiteral("frmMainModern.Caption"), 2, QStringLiteral("Home"));
    TDBFileSystem(config()).SaveDBFile(kFileLingua, Variant(QStringLiteral("AZIENDA")), Variant::null(), 0, t.Salva(), true);
    {
        shell::TfrmMain w(start(QStringLiteral("Orlevo")));
        QAction* esci = w.Ribbon()->Comando(QStringLiteral("actEsci"));
        EXPECT_EQ(esci->text(), QStringLiteral("Esci"));
        EXPECT_EQ(w.Aspetto()->cbxLingua->count(), 9);
        emit w.Aspetto()->cbxLingua->activated(1);
        EXPECT_EQ(esci->text(), QStringLiteral("Exit"));
        // Without the hotel part the reports command takes the table's text.
        EXPECT_EQ(w.Ribbon()->Comando(QStringLiteral("actClientiStampeVarie"))->text(), QStringLiteral("Various reports"));
    }
    avvio.reset();
    shell::TfrmMain w(start(QStringLiteral("Orlevo")));
    EXPECT_EQ(w.Aspetto()->Lingue().Attiva(), 2);
    EXPECT_EQ(w.Ribbon()->Comando(QStringLiteral("actEsci"))->text(), QStringLiteral("Exit"));
    EXPECT_EQ(w.Aspetto()->cbxLingua->currentText(), QStringLiteral("English"));
    // A window opened later is translated from the kept table.
    w.show();
    w.Ribbon()->Comando(QStringLiteral("actSistemaAvviaStartScreen"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w.AreaMdi()->subWindowList().size(), 1);
    EXPECT_EQ(w.AreaMdi()->subWindowList()[0]->widget()->windowTitle(), QStringLiteral("Home"));
    // Notices go to the status bar where there is no system tray.
    w.Aspetto()->ShowTrayIconInfo(QStringLiteral("Nimbara"), QStringLiteral("Esportazione completata"));
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Nimbara: Esportazione completata"));
}

TEST_F(MainLookTest, TheTileStartScreen)
{
    // The favourite pictures, by code - 1, from the configuration database's file store.
    for (int i = 1; i <= 3; ++i) {
        QImage img(48, 48, QImage::Format_ARGB32);
        img.fill(QColor::fromHsv(i * 90, 200, 230));
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        TDBFileSystem(config()).SaveDBFile(QStringLiteral("imgListModern%1").arg(i), Variant(QStringLiteral("AZIENDA")), Variant::null(), 0, png, true);
    }
    {
        Statement st(conn(), QStringLiteral("INSERT INTO PREFMODERN (USERNAME, DESCRIZIONE, PREDEFINITO, TITOLOGRUPPO1, TITOLOGRUPPO2, "
                                            "TITOLOGRUPPO4, PREF1, PREF2, PREF3, PREF4, PREF7, PREF8) "
                                            "VALUES ('ADMIN', 'Ricevimento', 'S', 'Ricevimento', 'Ristorante', 'Contabilità', 3, 5, 0, 15, 14, 9)"));
        st.execute();
    }
    TAvvioVariz& a = start(QStringLiteral("Rezu"));
    a.Parametri()->p_AppStyle = QStringLiteral("Luna");
    a.Parametri()->SaveAppStyleParametri();
    a.Parametri()->Postazione().SetValues(QStringLiteral("P_AppStyle"), QStringLiteral("Luna"));
    shell::TfrmMain w(a);
    w.resize(1280, 960);
    w.show();
    w.Ribbon()->Comando(QStringLiteral("actSistemaAvviaStartScreen"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w.AreaMdi()->subWindowList().size(), 1);
    auto* s = dynamic_cast<shell::TfrmMainModern*>(w.AreaMdi()->subWindowList()[0]->widget());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Start screen"));
    EXPECT_TRUE(s->Tile(1, 1)->isVisible());
    EXPECT_TRUE(s->Tile(1, 1)->text().startsWith(QStringLiteral("Prenotazioni\nGestione Prenotazioni")));
    EXPECT_FALSE(s->Tile(1, 1)->icon().isNull()) << "code 3 takes the third picture";
    EXPECT_TRUE(s->Tile(1, 2)->icon().isNull()) << "code 5 has no picture";
    // PREF3 = 0 hides the first tile of group 2; its title still shows.
    EXPECT_FALSE(s->Tile(2, 1)->isVisible());
    EXPECT_TRUE(s->TitoloGruppo(2)->isVisible());
    EXPECT_FALSE(s->TitoloGruppo(3)->isVisible());
    EXPECT_EQ(s->ImmaginiCorrenti(), (std::array<int, 3>{6, 7, 8}));
    EXPECT_GT(s->ModuliMostrati(), 0) << "the ribbon's tabs are the modules";

    // Opening again brings the same window forward.
    w.Ribbon()->Comando(QStringLiteral("actSistemaAvviaStartScreen"))->trigger();
    EXPECT_EQ(w.AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/start-screen.png")));

    // A tile runs its command: the exit tile's command closes the main window (once the
    // user confirms).
    prompts.answerConfirm(true);
    s->eseguiComando(QStringLiteral("actSistemaEsci"));
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainLookTest, ServicePagesOpenOnlyAWebAddress)
{
    TParametriAzienda& p = makeStore();
    EXPECT_THROW(shell::ApriTablora(p), Exception) << "no address set";
    p.SetParam(QStringLiteral("HR_Tablora_IndirizzoWeb"), QStringLiteral("file:///etc/passwd"));
    EXPECT_THROW(shell::ApriTablora(p), Exception);
    p.SetParam(QStringLiteral("HR_Nimbara_IndirizzoWeb"), QStringLiteral("javascript:alert(1)"));
    EXPECT_THROW(shell::ApriPaginaNimbara(p, QStringLiteral("facilitated_ordering_from_suppliers/3")), Exception);
}

} // namespace
