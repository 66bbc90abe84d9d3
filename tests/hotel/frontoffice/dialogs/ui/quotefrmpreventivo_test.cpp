// The quote dialog: its controls follow the item kind and mode, "Calcola" fills the result
// grid, a refused creation keeps the dialog open and a chosen total hands the booking over;
// and a screenshot for a person to look at.
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/ui/modaldriver.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/ui/quotefrmpreventivo.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;

namespace {

class QuoteWindowTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        test::ensureApplication();
        SetPromptService(&prompts);
        for (const char* sql :
             {"INSERT INTO DESCLIST (CODICE, DESCRIZIONE, PREVENTIVO, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, "
              "DIFFERENZAPERCENTUALE) VALUES (1, 'Standard', 'S', 0, 1, 0, 0)",
              "INSERT INTO DESCLIST (CODICE, DESCRIZIONE, PREVENTIVO, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, "
              "DIFFERENZAPERCENTUALE) VALUES (2, 'Last minute', 'S', 0, 2, 0, 0)",
              "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (1, 'Adulto', 'A', 'S')",
              "INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO) VALUES (2, 'Bambino 0-12', 'B', 'S')",
              "INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (1, 'Culla')",
              "INSERT INTO SUP (CODICE, DESCRIZIONE) VALUES (2, 'Vista mare')",
              "INSERT INTO TIP (CODICE, DESCRIZIONE) VALUES (1, 'Doppia')",
              "INSERT INTO CAMERE (NUMERO, TIPO, LETTI) VALUES (101, 1, 3)",
              "INSERT INTO LIST_PRODOTTI (CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, "
              "FLAG_LUN, FLAG_MAR, "
              "FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) SELECT 1, ID, '2024-01-01', '2024-12-31', "
              "40 + ID * 5, "
              "'S', 'S', 'S', 'S', 'S', 'S', 'S' FROM PRODOTTI WHERE TIPOPREZZO = 0",
              "INSERT INTO LIST_PRODOTTI (CODLIS, ID_PRODOTTO, DATAINIZIO, DATAFINE, PREZZOPAXBASE, "
              "FLAG_LUN, FLAG_MAR, "
              "FLAG_MER, FLAG_GIO, FLAG_VEN, FLAG_SAB, FLAG_DOM) SELECT 2, ID, '2024-01-01', '2024-12-31', "
              "35 + ID * 5, "
              "'S', 'S', 'S', 'S', 'S', 'S', 'S' FROM PRODOTTI WHERE TIPOPREZZO = 0 AND ID < 4"})
            ExecSQLConn(conn(), QString::fromUtf8(sql), -1);
        dm = std::make_unique<TdmHotel>(&conn(), &conn());
    }

    void TearDown() override
    {
        dm.reset();
        SetPromptService(nullptr);
        test::CompanyDbFixture::TearDown();
    }

    ScriptedPromptService prompts;
    std::unique_ptr<TdmHotel> dm;
};

// Adds one charge of 10.00 a day over the whole stay.
struct EditorFinto : IEditorAddebitiPreventivo
{
    bool Modifica(TDateTime arrivo, TDateTime partenza, TArrAddebitiAuto& addebiti) override
    {
        addebiti.push_back({arrivo, partenza, 1, 1, Currency::fromUnits(10)});
        return true;
    }
};

TEST_F(QuoteWindowTest, ComputesChoosesAndHandsTheBookingOver)
{
    TfrmPreventivoPrenotaz dlg(nullptr, *dm);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Preventivo prenotazione"));
    EXPECT_FALSE(dlg.cmbCam->isEnabled());
    dlg.txtArrivo->setDate({2024, 3, 4});
    dlg.txtPartenza->setDate({2024, 3, 7});
    dlg.grdPax->item(0, 1)->setText(QStringLiteral("2"));
    dlg.grdPax->item(1, 1)->setText(QStringLiteral("-1"));
    EXPECT_EQ(dlg.grdPax->item(1, 1)->text(), QStringLiteral("0")) << "a negative count becomes 0";
    dlg.grdPax->item(1, 1)->setText(QStringLiteral("1"));
    dlg.grdSup->item(1, 1)->setText(QStringLiteral("1"));
    dlg.txtCognome->setText(QStringLiteral("Rossi"));
    dlg.show();
    dlg.btnCalcola->click();
    EXPECT_EQ(
        dlg.edtRiep->text(),
        QStringLiteral("Riepilogo preventivo: Dal 04/03/2024 al 07/03/2024 (3 giorni) per N. 3 persone. "));
    ASSERT_EQ(dlg.grdPreventivi1->rowCount(), 3);
    EXPECT_EQ(dlg.grdPreventivi1->item(1, 1)->text(), QStringLiteral("Standard"));
    EXPECT_TRUE(dlg.grdPreventivi1->isColumnHidden(0));
    EXPECT_EQ(dlg.grdPax->item(0, 1)->text(), QStringLiteral("2")) << "Calcola keeps the counts";

    QApplication::processEvents();
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(dlg.grab().save(folder + QStringLiteral("/quote-preventivo-prenotazione.png")));

    // Nothing chosen: refused, the dialog stays open and "Esci" still closes later.
    dlg.grdPreventivi1->setCurrentCell(1, 0);
    dlg.btnCreaPreventivoClick();
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().back().startsWith(QStringLiteral("Impossibile recuperare il listino")));
    EXPECT_TRUE(dlg.isVisible());

    // The "Totale" of the first shown group on list 2.
    int colonna = 2;
    while (dlg.grdPreventivi1->isColumnHidden(colonna))
        colonna += 3;
    dlg.grdPreventivi1->setCurrentCell(2, colonna + 1);
    dlg.btnCreaPreventivoClick();
    EXPECT_EQ(dlg.ButtonClicked(), TButtonClicked::bcCreate);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.DatiPreventivo().Listino, 2);
    EXPECT_EQ(dlg.DatiPreventivo().Cognome, QStringLiteral("Rossi"));
    EXPECT_EQ(dlg.DatiPreventivo().ArrPax[0].Quantita, 2);

    // With a charges editor: the button turns bold and every total includes the charges.
    SetEditorAddebitiPreventivo([](QWidget*, TdmHotel&) { return std::make_unique<EditorFinto>(); });
    TfrmPreventivoPrenotaz add(nullptr, *dm);
    add.txtArrivo->setDate({2024, 3, 4});
    add.txtPartenza->setDate({2024, 3, 7});
    add.grdPax->item(0, 1)->setText(QStringLiteral("1"));
    ASSERT_TRUE(add.btnAddAuto->isEnabled());
    EXPECT_FALSE(add.btnAddAuto->font().bold());
    add.btnAddAuto->click();
    SetEditorAddebitiPreventivo({});
    EXPECT_TRUE(add.btnAddAuto->font().bold());
    const auto& prezzi = add.Modello().PrevPrezzi();
    ASSERT_FALSE(prezzi.empty());
    for (const auto& p : prezzi)
        EXPECT_DOUBLE_EQ(p.totAddAuto, 30) << "three days: ending on the departure adds no day";

    // Packages: supplements and the room type hidden, the third mode shown, counts reset.
    TfrmPreventivoPrenotaz pac(nullptr, *dm);
    pac.grdPax->item(0, 1)->setText(QStringLiteral("2"));
    pac.rbnPacchetti->setChecked(true);
    EXPECT_TRUE(pac.grdSup->isHidden());
    EXPECT_TRUE(pac.cmbCam->isHidden());
    EXPECT_FALSE(pac.rbnFissoaCam->isHidden());
    EXPECT_EQ(pac.rbnCam->text(), QStringLiteral("Fisso a pax"));
    EXPECT_EQ(pac.grdPax->item(0, 1)->text(), QStringLiteral("0"));
    pac.rbnCam->setChecked(true);
    EXPECT_FALSE(pac.grdPax->isEnabled());
}

} // namespace
