// A new agency added from the new booking window: stored through the company editor (its
// duplicate check keeps the editor open) and chosen for the booking at once.
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/ui/tfrmnuovaprenotaz.h"
#include "hotel/reports/documents/ui/tfrmnuovaditta.h"
#include "hotel/settings/company/companyfixture.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class NuovaAgenziaTest : public CompanyFixture
{
};

TEST_F(NuovaAgenziaTest, TheNewAgencyIsStoredAndChosen)
{
    ensureApplication();
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, PARTIVA, OBSOLETO) VALUES (5, 'Viaggi Sole', "
                                       "'01234567890', ' ')"), -1);
    TfrmNuovaPrenotaz dlg(std::make_unique<TNuovaPrenotazModel>(conn(), TImpostazioniNuovaPrenotaz()));
    EXPECT_FALSE(dlg.btnInsertAgenzia->isEnabled()) << "no company object to store it with";
    dlg.SetAzienda(&makeAzienda());
    ASSERT_TRUE(dlg.btnInsertAgenzia->isEnabled());
    EXPECT_EQ(dlg.btnInsertAgenzia->toolTip(), QStringLiteral("Aggiungi una nuova agenzia"));

    ModalDriver driver;
    driver.then([](QWidget* w) {
        auto* ditta = qobject_cast<TfrmNuovaDitta*>(w);
        ASSERT_NE(ditta, nullptr);
        ditta->campo(QStringLiteral("RAGSOC"))->setText(QStringLiteral("Gamma Viaggi"));
        ditta->campo(QStringLiteral("PARTIVA"))->setText(QStringLiteral("01234567890"));
        ditta->btnOk->click();   // held by Viaggi Sole: refused, the editor stays open
        EXPECT_TRUE(ditta->isVisible());
        ditta->campo(QStringLiteral("PARTIVA"))->setText(QStringLiteral("05555555555"));
        ditta->btnOk->click();
    });
    dlg.btnInsertAgenzia->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(prompts.messages().size(), 1) << prompts.messages().join(u'|').toStdString();
    const int codice = SQLValueConn(conn(), QStringLiteral("SELECT CODICE FROM AGENZIE WHERE RAGSOC = 'Gamma Viaggi'")).toInt();
    ASSERT_GT(codice, 0);
    EXPECT_EQ(dlg.Modello().Dati().Prenotazione.Agenzia, codice);
    EXPECT_EQ(dlg.cboAgenzia->currentText(), QStringLiteral("Gamma Viaggi"));
    EXPECT_TRUE(dlg.txtVoucher->isEnabled());
}

} // namespace
