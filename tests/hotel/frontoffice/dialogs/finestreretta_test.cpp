// The rate composition panel and the quote charges editor as windows: what they show, a cell
// typed into the grid, the editor's buttons, and screenshots for a person to look at.
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/ui/tformdettaglioretta.h"
#include "hotel/frontoffice/dialogs/ui/tfrmprevaddauto.h"
#include "ratefixture.h"
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace variz;
using namespace variz::test;

namespace {

class FinestreRettaTest : public RateFixture
{
protected:
    void SetUp() override
    {
        RateFixture::SetUp();
        if (HasFatalFailure())
            return;
        ensureApplication();
        exec("INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (3, 'Culla')");
        exec("INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (4, 'Animale domestico')");
        exec("INSERT INTO PRODOTTI (ID, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (901, 'Mezza pensione', 0, 'MP')");
        fasciaProdotto(10, 901, "2024-07-01", "2024-07-31", 50);
        exec("INSERT INTO LISTSUPP (CODLIS, DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC) "
             "VALUES (5, '2024-07-01', '2024-07-31', 4, 10, 0)");
        exec("INSERT INTO VOC (CODICE, VOCE, LISTINO) VALUES (3, 'Garage', 'S')");
        exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, OBSOLETO) VALUES (8, 3, 'Posto auto', 12, ' ')");
    }

    static void screenshot(QWidget& w, const QString& nome)
    {
        const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(w.grab().save(folder + u'/' + nome));
    }
};

TEST_F(FinestreRettaTest, ThePanelShowsTheCompositionAndTakesTypedCells)
{
    TformDettaglioRetta w(nullptr, conn(), nullptr, false);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dettaglio composizione retta"));
    EXPECT_EQ(w.grdOccupanti->horizontalHeaderItem(4)->text(), QString::fromUtf8("Sconto €"));
    w.Modello().ImpostaListiniNew(5, 901, 10, false, EncodeDate(2024, 7, 10), EncodeDate(2024, 7, 11), 0, 0, nullptr,
                                  TTipoPrenotaz::tpAssegnazione);
    w.Modello().CompilazioneAutomatica(2, 1, Eur(-1));
    ASSERT_EQ(w.grdOccupanti->rowCount(), 2);
    EXPECT_EQ(w.grdOccupanti->item(0, 0)->text(), QStringLiteral("Adulto"));
    EXPECT_EQ(w.lblTotaleRetta->text(), QString::fromUtf8("150,00 €"));

    // "Sconto %" typed on the child row; the animal supplement counted once.
    w.grdOccupanti->item(1, 3)->setText(QStringLiteral("50"));
    w.grdSupplementi->item(0, 1)->setText(QStringLiteral("1"));
    EXPECT_EQ(w.grdSupplementi->item(0, 0)->text(), QStringLiteral("Animale domestico"));
    EXPECT_EQ(w.grdOccupanti->item(1, 3)->text(), QStringLiteral("50%"));
    EXPECT_EQ(w.lblTotaleOccupanti->text(), QString::fromUtf8("125,00 €"));
    EXPECT_EQ(w.lblTotaleRetta->text(), QString::fromUtf8("135,00 €"));
    w.grdOccupanti->item(0, 1)->setText(QStringLiteral("-3"));
    EXPECT_EQ(w.grdOccupanti->item(0, 1)->text(), QStringLiteral("0")) << "a negative count is refused";
    w.grdOccupanti->item(0, 1)->setText(QStringLiteral("2"));

    w.show();
    QApplication::processEvents();
    screenshot(w, QStringLiteral("dettaglio-composizione-retta.png"));
    w.btnOk->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.Modello().DettRettaImpostato());
}

TEST_F(FinestreRettaTest, TheChargesEditorAddsARowAndHandsItBackOnClose)
{
    TfrmPrevAddAuto w(nullptr, conn());
    int beeps = 0;
    w.Beep = [&] { ++beeps; };
    w.Modello().Arrivo = EncodeDate(2024, 7, 10);
    w.Modello().Partenza = EncodeDate(2024, 7, 14);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Preventivo - Addebiti automatici"));
    EXPECT_FALSE(w.btnModifica->isEnabled());
    EXPECT_FALSE(w.grpModifica->isEnabled());

    w.btnAggiungi->click();
    EXPECT_TRUE(w.grpModifica->isEnabled());
    EXPECT_EQ(w.txtQuantita->text(), QStringLiteral("1,00"));
    w.btnConferma->click();
    EXPECT_EQ(beeps, 1) << "no extra chosen";
    w.cbxExtra->setCurrentIndex(w.cbxExtra->findText(QStringLiteral("Posto auto")));
    emit w.cbxExtra->activated(w.cbxExtra->currentIndex());
    EXPECT_EQ(w.txtPrezzo->text(), QStringLiteral("12,00"));
    w.txtQuantita->setText(QStringLiteral("2"));
    screenshot(w, QStringLiteral("preventivo-addebiti-automatici.png"));
    w.btnConferma->click();
    EXPECT_EQ(beeps, 1);
    ASSERT_EQ(w.grdAddAuto->rowCount(), 1);
    EXPECT_EQ(w.grdAddAuto->item(0, 2)->text(), QStringLiteral("Posto auto"));
    EXPECT_EQ(w.grdAddAuto->item(0, 3)->text(), QStringLiteral("2,00"));
    EXPECT_TRUE(w.btnModifica->isEnabled());

    w.close();
    ASSERT_EQ(w.Modello().ArrAddebitiAuto.size(), 1u);
    EXPECT_EQ(w.Modello().ArrAddebitiAuto[0].Codice, 8);
    EXPECT_EQ(w.Modello().ArrAddebitiAuto[0].Quantita, 2.0);
    EXPECT_EQ(w.Modello().ArrAddebitiAuto[0].Inizio, EncodeDate(2024, 7, 10));
}

} // namespace
