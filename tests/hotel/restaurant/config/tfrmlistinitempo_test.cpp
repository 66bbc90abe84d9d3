// The timed price lists' window, off screen: what it shows of the stored lists, what OK
// stores (a list without weekdays switched off, the file deleted when no table is chosen),
// a refused save that keeps the window open, and screenshots for a person to look at.
#include "common/core/prompt.h"
#include "common/ui/modaldriver.h"
#include "hotel/restaurant/config/ui/tfrmdlglistinitemposeltavoli.h"
#include "hotel/restaurant/config/ui/tfrmlistinitempo.h"
#include "hotel/settings/params/parametri.h"
#include "listinitempofixture.h"
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace variz;

namespace {

class TfrmListiniTempoTest : public test::ListiniTempoFixture
{
protected:
    void SetUp() override
    {
        test::ensureApplication();
        ListiniTempoFixture::SetUp();
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        ListiniTempoFixture::TearDown();
    }

    std::unique_ptr<TfrmListiniTempo> window(TParametri* programma = nullptr)
    {
        return std::make_unique<TfrmListiniTempo>(parametri(), azienda(), programma);
    }
    // Types a band into list n's boxes as the user leaves them.
    static void banda(TfrmListiniTempo& w, int n, const QString& dalle, const QString& alle)
    {
        for (auto [edit, testo] : {std::pair{w.edtDalle[n - 1], dalle}, std::pair{w.edtAlle[n - 1], alle}}) {
            edit->setText(testo);
            emit edit->editingFinished();
        }
    }

    ScriptedPromptService prompts;
};

TEST_F(TfrmListiniTempoTest, ShowsTheStoredListsWithOnlyEnabledRowsEditable)
{
    seedList1();
    auto w = window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gestione a tempo dei listini"));
    EXPECT_TRUE(w->chkAbilita[0]->isChecked());
    EXPECT_EQ(w->edtDalle[0]->text(), QStringLiteral("12:00"));
    EXPECT_TRUE(w->chkGiorni[0][0]->isChecked());
    EXPECT_FALSE(w->chkGiorni[0][1]->isChecked());
    EXPECT_TRUE(w->btnTavoli[0]->isEnabled());
    EXPECT_FALSE(w->chkAbilita[1]->isChecked());
    EXPECT_FALSE(w->edtDalle[1]->isEnabled());
    EXPECT_FALSE(w->chkGiorni[1][0]->isEnabled());
    EXPECT_FALSE(w->btnTavoli[1]->isEnabled());
    // Loading the stored state keeps the stored choices.
    EXPECT_EQ(w->Listini().TavoliScelti(1), QList<int>{5});
}

TEST_F(TfrmListiniTempoTest, AnEnabledListWithoutWeekdaysIsSavedDisabled)
{
    auto w = window();
    w->chkAbilita[2]->click();
    EXPECT_TRUE(w->edtDalle[2]->isEnabled());
    banda(*w, 3, QStringLiteral("123"), QStringLiteral("1500"));
    EXPECT_EQ(w->edtDalle[2]->text(), QStringLiteral("12:30"));   // the blank minute became 0
    w->btnOk->click();

    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_FALSE(w->chkAbilita[2]->isChecked());
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L3_Abilita")), QStringLiteral("no"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L3_Dalle")), QString());
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L3_Giorni")), QString());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'|').toStdString();
}

TEST_F(TfrmListiniTempoTest, OkWithNoTableChosenDeletesTheStoredFile)
{
    seedList1();
    QTemporaryDir cartella;
    TParametriContext ctx;
    ctx.applicationName = QStringLiteral("Rezu");
    ctx.prgVersion = 3;
    ctx.azienda = &parametri();
    ctx.configConn = &conn();
    ctx.programFolder = cartella.path();
    ctx.hasIdPostaz = true;
    ctx.readOnly = true;
    TParametri programma(ctx);
    ASSERT_TRUE(programma.listiniATempo_Tavoli_Check);

    auto w = window(&programma);
    w->ApriSelezioneTavoli = [&](int n) {
        TfrmDlgListiniTempoSelTavoli dlg(w->Listini(), n, w.get());
        ASSERT_EQ(dlg.grdTavoli->rowCount(), 2);
        EXPECT_EQ(dlg.grdTavoli->item(0, 1)->text(), QStringLiteral("Sala 5"));
        EXPECT_EQ(dlg.grdTavoli->item(0, TfrmDlgListiniTempoSelTavoli::ColonnaSel)->checkState(), Qt::Checked);
        EXPECT_EQ(dlg.grdTavoli->item(1, TfrmDlgListiniTempoSelTavoli::ColonnaSel)->checkState(), Qt::Unchecked);
        dlg.btnDeselezTutti->click();
    };
    w->btnTavoli[0]->click();
    EXPECT_TRUE(w->Listini().TavoliScelti(1).isEmpty());
    w->btnOk->click();

    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(file(), std::nullopt);
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L1_Abilita")), QStringLiteral("si"));
    EXPECT_FALSE(programma.listiniATempo_Tavoli_Check);
    EXPECT_TRUE(programma.listiniATempo_Tavoli.isEmpty());
}

TEST_F(TfrmListiniTempoTest, TickingTablesInTheChooserStoresThemAtOnce)
{
    seedList1();
    auto w = window();
    TfrmDlgListiniTempoSelTavoli dlg(w->Listini(), 1);
    dlg.grdTavoli->item(1, TfrmDlgListiniTempoSelTavoli::ColonnaSel)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->Listini().TavoliScelti(1), (QList<int>{5, 7}));
    dlg.reject();
    w->btnOk->click();
    EXPECT_EQ(file(), QStringLiteral("1,5\r\n1,7\r\n"));
}

TEST_F(TfrmListiniTempoTest, OverlappingFridayBandsKeepTheWindowOpenAndStoreNothing)
{
    auto w = window();
    for (int n : {1, 2}) {
        w->chkAbilita[n - 1]->click();
        w->chkGiorni[n - 1][4]->click();
    }
    banda(*w, 1, QStringLiteral("22:00"), QStringLiteral("02:00"));
    banda(*w, 2, QStringLiteral("23:00"), QStringLiteral("01:00"));
    w->btnOk->click();
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Range temporali o tavoli sovrapposti nella giornata di venerdì!")});
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L1_Abilita")), QString());
}

TEST_F(TfrmListiniTempoTest, ScreenshotsOfTheWindowAndTheTableChooser)
{
    seedList1();
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    auto w = window();
    w->show();
    QApplication::processEvents();
    for (QWidget* c : {static_cast<QWidget*>(w->btnOk), static_cast<QWidget*>(w->chkVerifica)})
        EXPECT_GE(c->width(), c->sizeHint().width());
    EXPECT_TRUE(w->grab().save(folder + QStringLiteral("/listini-tempo.png")));
    TfrmDlgListiniTempoSelTavoli dlg(w->Listini(), 1, w.get());
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(dlg.grab().save(folder + QStringLiteral("/listini-tempo-tavoli.png")));
    dlg.reject();
    w->reject();
}

} // namespace
