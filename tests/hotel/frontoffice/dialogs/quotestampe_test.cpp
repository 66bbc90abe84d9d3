// The room plan print (runs of 31 days, continuation rows, page numbers that run on), the
// address labels with blank ones at the start, and a guest's or agency's stay history.
#include "common/core/clock.h"
#include "common/db/dbhelpers.h"
#include "common/reports/reporttestsupport.h"
#include "hotel/frontoffice/dialogs/quoteetichette.h"
#include "hotel/frontoffice/dialogs/quotestampaquadro.h"
#include "hotel/frontoffice/dialogs/quotestoricopresenze.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

TDateTime D(int y, int m, int d)
{
    return ToDateTime(QDate(y, m, d));
}

TQuadroElemento Barra(int camera, TDateTime dal, TDateTime al, const char* testo)
{
    return TQuadroElemento{dal, al, camera, QColor(Qt::yellow), QString::fromUtf8(testo)};
}

TEST(StampaQuadroTest, OverlappingBarsOfARoomGoToContinuationRows)
{
    // Bianchi ends on the day Verdi begins; Neri overlaps both (it starts before Verdi and ends
    // inside it). Room 7 has no heading;
    // Gialli is outside the run, Blu spans it whole.
    TStampaQuadro q({{101, QStringLiteral("101"), Qt::white}, {102, QStringLiteral("102"), Qt::white}},
                    {Barra(101, D(2024, 3, 1), D(2024, 3, 3), "Bianchi"),
                     Barra(101, D(2024, 3, 3), D(2024, 3, 5), "Verdi"),
                     Barra(101, D(2024, 3, 2), D(2024, 3, 4), "Neri"),
                     Barra(7, D(2024, 3, 1), D(2024, 3, 2), "Senza camera"),
                     Barra(102, D(2024, 4, 10), D(2024, 4, 12), "Gialli"),
                     Barra(102, D(2024, 2, 1), D(2024, 5, 1), "Blu")});
    const auto righe = q.CostruisciRighe(D(2024, 3, 1), D(2024, 3, 31));
    QStringList chiavi;
    QStringList testi;
    for (const auto& r : righe) {
        chiavi << r.chiave;
        QStringList b;
        for (const auto& e : r.barre)
            b << e.Text;
        testi << b.join(u',');
    }
    EXPECT_EQ(chiavi, (QStringList{QStringLiteral(" 101"), QStringLiteral(" 101_"), QStringLiteral(" 101__"),
                                   QStringLiteral(" 102")}));
    EXPECT_EQ(testi, (QStringList{QStringLiteral("Bianchi"), QStringLiteral("Verdi"), QStringLiteral("Neri"),
                                  QStringLiteral("Blu")}));
    EXPECT_FALSE(righe[0].continuazione());
    EXPECT_TRUE(righe[1].continuazione());
}

TEST(StampaQuadroTest, APeriodOf45DaysPrintsRunsOf31And14WithPageNumbersRunningOn)
{
    test::EnsureGuiApp();
    const auto periodi = TStampaQuadro::Periodi(D(2024, 1, 1), D(2024, 2, 14));
    ASSERT_EQ(periodi.size(), 2u);
    EXPECT_EQ(periodi[0], std::make_pair(D(2024, 1, 1), D(2024, 1, 31)));
    EXPECT_EQ(periodi[1], std::make_pair(D(2024, 2, 1), D(2024, 2, 14)));

    // 40 rooms: two pages per run.
    std::vector<TQuadroIntestazione> camere;
    for (int n = 1; n <= 40; ++n)
        camere.push_back({n, QStringLiteral("Camera %1").arg(n), Qt::white});
    TStampaQuadro q(camere, {Barra(3, D(2024, 1, 30), D(2024, 2, 2), "Rossi Mario")});
    const ReportDocument pagine = q.Stampa(D(2024, 1, 1), D(2024, 2, 14), QStringLiteral("Hotel Sole"));
    ASSERT_EQ(pagine.size(), 4u);
    for (size_t i = 0; i < pagine.size(); ++i) {
        const QStringList t = pagine[i].texts();
        EXPECT_TRUE(t.contains(QStringLiteral("Pagina %1").arg(i + 1))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("Hotel Sole")));
        EXPECT_TRUE(t.contains(i < 2 ? QStringLiteral("31/01/24") : QStringLiteral("14/02/24"))) << i;
        EXPECT_FALSE(t.contains(i < 2 ? QStringLiteral("01/02/24") : QStringLiteral("15/02/24"))) << i;
    }
    // The bar prints in both runs, from the first day it shows, on a block of its colour.
    const auto blocchi = [&](size_t pagina) {
        return std::count_if(pagine[pagina].elements().begin(), pagine[pagina].elements().end(),
                             [](const ReportElement& e) { return e.kind == ReportElement::Kind::Image; });
    };
    for (size_t i : {size_t(0), size_t(2)}) {
        EXPECT_TRUE(pagine[i].texts().join(u'|').contains(QStringLiteral("Rossi"))) << i;
        EXPECT_EQ(blocchi(i), 1) << i;
    }
    EXPECT_EQ(blocchi(1), 0);
    EXPECT_THROW(q.Stampa(D(2024, 2, 1), D(2024, 1, 1), QString()), Exception);
}

class EtichetteStoricoTest : public test::CompanyDbFixture
{
protected:
    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }

    void cliente(int codice, const char* cognome, const char* citta)
    {
        exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, TITOLO, INDIRIZZO, CAP, CITTA, "
                            "PROVINCIA, NAZIONE) "
                            "VALUES (%1, '%2', 'Anna', 'Sig.ra', 'Via Roma 1', '47921', '%3', 'RN', 'I')")
                 .arg(codice)
                 .arg(QString::fromUtf8(cognome), QString::fromUtf8(citta)));
    }
};

TEST_F(EtichetteStoricoTest, LabelsStartingAt3LeaveThreeBlank)
{
    test::EnsureGuiApp();
    exec(QStringLiteral("INSERT INTO NAZ (ID, NAZIONE, SIGLA) VALUES (1, 'Italia', 'I')"));
    cliente(1, "Rossi", "Rimini");
    cliente(2, "Bianchi", "Riccione");
    TrptEtichette r(conn());
    r.salto = 3;
    r.inizio_indirizzo = QStringLiteral("Gent.ma ");
    r.qry << QStringLiteral("WHERE D1.CODICE = :CODICE");
    r.parametri = {{QStringLiteral("CODICE"), 2}};
    const auto etichette = r.Etichette();
    ASSERT_EQ(etichette.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(etichette[i].join(QString()), QString()) << i;
    EXPECT_EQ(etichette[3], (QStringList{QStringLiteral("Gent.ma Sig.ra"), QStringLiteral("Bianchi Anna"),
                                         QStringLiteral("Via Roma 1"), QStringLiteral("47921 Riccione  RN"),
                                         QStringLiteral("Italia")}));
    // Two columns: the fourth label is the second of the second band.
    const ReportDocument pagine = r.Prepare();
    ASSERT_EQ(pagine.size(), 1u);
    EXPECT_TRUE(pagine[0].texts().contains(QStringLiteral("Bianchi Anna")));
}

TEST_F(EtichetteStoricoTest, TheStayHistoryCountsTheNightsOfTheCurrentYear)
{
    cliente(1, "Rossi", "Rimini");
    cliente(2, "Bianchi", "Riccione");
    const auto stay = [&](int cli, const char* arrivo, const char* partenza, int agenzia) {
        exec(QStringLiteral(
                 "INSERT INTO STOPRES (CODCLI, ARRIVO, PARTENZA, CAMERA, PAX, RETTA, TRATT, IDAGENZIA) "
                 "VALUES (%1, '%2', '%3', 101, 2, 80, 'MP', %4)")
                 .arg(cli)
                 .arg(QLatin1String(arrivo), QLatin1String(partenza))
                 .arg(agenzia));
    };
    stay(1, "2024-12-30", "2025-01-03", 0); // two nights in 2025
    stay(1, "2025-03-01", "2025-03-05", 9); // four
    stay(1, "2023-06-01", "2023-06-03", 0); // none
    stay(1, "2024-11-01", "2026-02-01", 0); // neither arrives nor leaves in 2025: none
    stay(2, "2025-04-01", "2025-04-02", 9);
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2025, 5, 1), QTime(9, 0)); });
    TStoricoPresenze cliente1(conn(), 1, 0);
    EXPECT_EQ(cliente1.NumeroSoggiorni(), 4);
    EXPECT_EQ(cliente1.Soggiorni().front().Arrivo, D(2025, 3, 1)) << "newest first";
    EXPECT_EQ(cliente1.PresenzeUltimoAnno(), 6);
    EXPECT_FALSE(cliente1.MostraCliente());
    TStoricoPresenze agenzia(conn(), 0, 9);
    EXPECT_EQ(agenzia.NumeroSoggiorni(), 2);
    EXPECT_TRUE(agenzia.MostraCliente());
    EXPECT_EQ(agenzia.Soggiorni().front().Cliente, QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(TStoricoPresenze(conn(), 0, 0).NumeroSoggiorni(), 5);
    ProgramClock::setMachineClock({});
}

} // namespace
