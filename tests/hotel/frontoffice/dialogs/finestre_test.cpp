// The agency and split windows off screen: driven through their controls, checked on their
// models, and a screenshot of each for a person to look at.
#include "agenziafixture.h"
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/ui/tformscorporocaparra.h"
#include "hotel/frontoffice/dialogs/ui/tfrmcercaprenotazcliente.h"
#include "hotel/frontoffice/dialogs/ui/tfrmdlgstornodaacconto.h"
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

Currency Eur(double v) { return Currency::fromDouble(v); }

QString cartellaSchermate()
{
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

void schermata(QWidget& w, const char* nome)
{
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(cartellaSchermate() + u'/' + QLatin1String(nome) + QStringLiteral(".png")));
}

class FinestreTest : public AgenziaFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        AgenziaFixture::SetUp();
    }
};

TEST_F(FinestreTest, DepositSplitOfTheLastRoomClosesOnlyWithTheWholeDeposit)
{
    TformScorporoCaparra w(nullptr, Eur(100));
    EXPECT_TRUE(w.radNonScorporare->isChecked());
    EXPECT_FALSE(w.txtImporto->isEnabled());
    w.radScorpora->click();
    EXPECT_TRUE(w.txtImporto->isEnabled());
    w.radNonScorporare->click();
    EXPECT_FALSE(w.txtImporto->isEnabled());

    w.ForzaTrasferimento();
    EXPECT_FALSE(w.radNonScorporare->isEnabled());
    EXPECT_DOUBLE_EQ(w.txtImporto->value(), 100.0);
    schermata(w, "scorporo-caparra");
    w.txtImporto->setValue(60);
    w.btnOk->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompts.messages().last(),
              QStringLiteral("Ultima prenotazione. E' obbligatorio il trasferimento di tutta la caparra!"));
    w.txtImporto->setValue(100);
    w.btnOk->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.GetImporto(), Eur(100));
}

TEST_F(FinestreTest, AdvanceReversalRestoresTheMaximum)
{
    TfrmDlgStornoDaAcconto w(nullptr, Eur(250));
    schermata(w, "storno-da-acconto");
    w.txtImporto->setValue(250.01);
    w.btnOk->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_DOUBLE_EQ(w.txtImporto->value(), 250.0);
    w.txtImporto->setValue(100);
    w.btnOk->click();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.GetImporto(), Eur(100));
}

TEST_F(FinestreTest, SearchWindowGrowsWithResultsAndReturnsTheCode)
{
    cliente(1, QStringLiteral("D'Amico"), QStringLiteral("Anna"));
    prenotazione(20, 1, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
    campre(20, 101, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
    campre(20, 102, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
    TfrmCercaPrenotazCliente w(nullptr, *dm);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cerca prenotazione cliente"));
    EXPECT_EQ(w.height(), TfrmCercaPrenotazCliente::AltezzaChiusa);
    EXPECT_TRUE(w.chkSoloAssegnate->isVisible());
    w.txtCognome->setText(QStringLiteral("d'amico"));
    w.btnCerca->click();
    EXPECT_EQ(w.grd->rowCount(), 2);
    EXPECT_EQ(w.height(), TfrmCercaPrenotazCliente::AltezzaAperta);
    schermata(w, "cerca-prenotazione");
    emit w.grd->cellDoubleClicked(1, 0);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.FCodice, 20);

    TfrmCercaPrenotazCliente s(nullptr, *dm);
    s.SetLayoutCliente(false);
    s.show();
    QApplication::processEvents();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Cerca schedina"));
    EXPECT_FALSE(s.chkSoloAssegnate->isVisible());
    EXPECT_TRUE(s.chkVecchieSchedine->isVisible());
    EXPECT_EQ(s.grd->horizontalHeaderItem(0)->text(), QStringLiteral("Sched."));
    s.btnCerca->click();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Nominativo non specificato!"));
    s.reject();
}

} // namespace
