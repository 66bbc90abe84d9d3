// The document issue window off screen: it shows the model's kind, series, number and
// heading, closes with OK only when the print command passes, and a screenshot for a
// person to look at.
#include "common/ui/modaldriver.h"
#include "emissionefixture.h"
#include "hotel/reports/documents/ui/tfrmstampadocumento.h"
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class TfrmStampaDocumentoTest : public EmissioneFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        EmissioneFixture::SetUp();
    }
};

TEST_F(TfrmStampaDocumentoTest, ShowsTheModelAndClosesWithOkOnlyWhenTheChecksPass)
{
    opz.hSezionaleRF = nuovaSerie(QStringLiteral("RF"), QStringLiteral("R"), 15, QString());
    opz.hSezionaleFT = nuovaSerie(QStringLiteral("FT"), QStringLiteral("F"), 42, QStringLiteral("A"));
    TEmissioneDocumento& e = emissione(Eur(122));
    TfrmStampaDocumento w(e);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stampa documento"));
    EXPECT_EQ(w.cboTipoDoc->currentText(), QStringLiteral("Ricevuta fiscale intestata"));
    EXPECT_EQ(w.lblNumDoc->text(), QStringLiteral("N. 15"));
    EXPECT_EQ(w.txtIntestaz->toPlainText().section(u'\n', 0, 0), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(w.btnContoStampa->text(), QStringLiteral("&Stampa"));

    w.cboTipoDoc->setCurrentIndex(2);
    EXPECT_EQ(w.lblNumDoc->text(), QStringLiteral("N. 42/A"));
    w.cboAgenzia->setCurrentIndex(w.cboAgenzia->findData(7));
    emit w.cboAgenzia->activated(w.cboAgenzia->currentIndex());
    EXPECT_EQ(w.txtIntestaz->toPlainText().section(u'\n', 0, 0), QStringLiteral("Alfa Srl"));
    EXPECT_EQ(e.agenziaScelta(), 7);

    w.grdPagamenti->item(0, 1)->setText(QStringLiteral("100,00"));
    w.btnContoStampa->click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages().value(0), QStringLiteral("Totale a saldo e somma dei corrispettivi non coincidenti!"));
    w.grdPagamenti->item(0, 1)->setText(QStringLiteral("122,00"));
    w.btnContoStampa->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0) << "the window writes nothing";

    w.cboTipoDoc->setCurrentIndex(5);
    EXPECT_EQ(w.btnContoStampa->text(), QStringLiteral("Conferma"));
}

TEST_F(TfrmStampaDocumentoTest, Screenshot)
{
    opz.hSezionaleRF = nuovaSerie(QStringLiteral("RF"), QStringLiteral("R"), 15, QStringLiteral("A"));
    TEmissioneDocumento& e = emissione(Eur(245.50));
    e.AggiungiPagamento(e.TrovaTipoPagamento(22), Eur(0));
    TfrmStampaDocumento w(e);
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    w.show();
    QApplication::processEvents();
    for (QWidget* c : {static_cast<QWidget*>(w.btnContoStampa), static_cast<QWidget*>(w.btnAnnulla)})
        EXPECT_GE(c->width(), c->sizeHint().width());
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/stampa-documento.png")));
    w.reject();
}

} // namespace
