// The room plan print window (a reversed period beeps and prints nothing) and the stay-history
// window registered for the front-office operations.
#include "common/db/dbhelpers.h"
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/ui/quotefrmstampaquadro.h"
#include "hotel/frontoffice/dialogs/ui/quotefrmstoricopresenze.h"
#include "hotel/frontoffice/operations/storico.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QDateEdit>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(StampaQuadroWindowTest, AReversedPeriodBeepsAndPrintsNothing)
{
    test::ensureApplication();
    TfrmStampaQuadro dlg(nullptr, TStampaQuadro({{101, QStringLiteral("101"), Qt::white}}, {}),
                         QStringLiteral("Hotel"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Stampa Quadro"));
    EXPECT_EQ(dlg.txtDal->date().daysTo(dlg.txtAl->date()), 30);
    int beep = 0;
    size_t pagine = 0;
    dlg.Beep = [&] { ++beep; };
    dlg.Uscita = [&](const ReportDocument& d) { pagine = d.size(); };
    dlg.txtDal->setDate({2024, 3, 10});
    dlg.txtAl->setDate({2024, 3, 9});
    dlg.btnStampaClick();
    EXPECT_EQ(beep, 1);
    EXPECT_EQ(pagine, 0u);
    dlg.txtAl->setDate({2024, 4, 20});
    dlg.btnStampaClick();
    EXPECT_EQ(pagine, 2u) << "two runs of one page";
}

class StoricoWindowTest : public test::CompanyDbFixture
{
};

TEST_F(StoricoWindowTest, IsTheStayHistoryWindowOfTheOperations)
{
    test::ensureApplication();
    TfrmBaseMDIChild::SetFilePlacement(dbPath() + QStringLiteral(".placement.ini"));
    ExecSQLConn(conn(),
                QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (1, 'Rossi', 'Anna')"),
                -1);
    ExecSQLConn(
        conn(),
        QStringLiteral("INSERT INTO STOPRES (CODCLI, ARRIVO, PARTENZA, CAMERA, PAX, RETTA, TRATT, IDAGENZIA) "
                       "VALUES (1, '2024-03-01', '2024-03-04', 101, 2, 80.5, 'MP', 9)"),
        -1);
    InstallaFinestraStoricoPresenze(conn());
    EXPECT_TRUE(ServiziStoricoPresenze().finestra);
    auto* w = new TfrmStoricoPresenze(nullptr, conn(), 0, 9);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Storico prenotazioni"));
    EXPECT_EQ(w->lblNSogg->text(), QStringLiteral("1"));
    EXPECT_EQ(w->grd->item(0, 4)->text(), QStringLiteral("80,50"));
    EXPECT_FALSE(w->grd->isColumnHidden(6)) << "an agency's stays show the guest";
    EXPECT_EQ(w->grd->item(0, 6)->text(), QStringLiteral("Rossi Anna"));
    delete w;
    SetServiziStoricoPresenze({});
    TfrmBaseMDIChild::SetFilePlacement({});
}

} // namespace
