// Free-room reports: the counts per day and room type of both forms, the allotment
// situation of one agency, and the pages of the second form.
#include "common/reports/reporttestsupport.h"
#include "hotel/frontoffice/operations/camerelibere.h"
#include "hotel/frontoffice/operations/camerelibererpt.h"
#include "manutenzionefixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CamereLibereTest : public ManutenzioneFixture
{
protected:
    struct Stampato
    {
        QString titolo;
        QStringList gruppi;
        std::vector<std::map<QString, Variant>> righe;
        size_t pagine = 0;
    };

    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        EnsureGuiApp();
        oggi(2024, 3, 1);
    }

    void tipo(int codice, const QString& sigla, bool fittizia = false)
    {
        exec(QStringLiteral("INSERT INTO TIP (CODICE, SIGLA, FITTIZIA) VALUES (%1, '%2', '%3')")
                 .arg(codice)
                 .arg(sigla, fittizia ? QStringLiteral("S") : QStringLiteral(" ")));
    }

    TCamereLibere camere()
    {
        return TCamereLibere(*dm, [this](TrptCamereDisponibili& r, bool) {
            Stampato s{r.titolo(), r.Gruppi(), {}, r.Prepare().size()};
            for (int i = 0; i < r.tb.rowCount(); ++i) {
                std::map<QString, Variant> riga;
                for (const QString& f : r.tb.fieldNames())
                    riga[f] = r.tb.value(i, f);
                s.righe.push_back(riga);
            }
            stampati.push_back(std::move(s));
        });
    }

    int v(size_t report, size_t riga, const char* campo) { return stampati.at(report).righe.at(riga).at(QLatin1String(campo)).toInt(); }

    std::vector<Stampato> stampati;
};

TEST_F(CamereLibereTest, TheFirstFormCountsBookingsAllotmentsAndFreeRoomsPerDay)
{
    tipo(1, QStringLiteral("SGL"));
    tipo(2, QStringLiteral("DBL"));
    for (int n : {101, 102})
        camera(n, 1);
    for (int n : {201, 202, 203})
        camera(n, 2);
    // Two separate accounts in room 201 on the 10th count it once; two plain bookings of
    // room 101 count twice.
    prenotazione(60, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), QStringLiteral("CONTOSEP"), QStringLiteral("'S'"));
    prenotazione(61, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), QStringLiteral("CONTOSEP"), QStringLiteral("'S'"));
    campre(60, 201, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), 2);
    campre(61, 201, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), 2);
    prenotazione(62, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"));
    prenotazione(63, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"));
    campre(62, 101, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"), 1);
    campre(63, 101, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), 1);
    // Agency 7 holds 2 doubles on the 10th and 11th and books one of them as allotment.
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (7, '2024-03-10', '2024-03-11', 2, 2, 0)"));
    prenotazione(64, QStringLiteral("2024-03-11"), QStringLiteral("2024-03-12"), QStringLiteral("AGENZIA"), QStringLiteral("7"));
    exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM, ALLOTMENT) VALUES (64, 202, '2024-03-11', '2024-03-12', 2, 'S')"));

    camere().elenco_camere_disponibili(giorno(2024, 3, 10), giorno(2024, 3, 12), -1, false, false);
    ASSERT_EQ(stampati.size(), 1u);
    const Stampato& s = stampati[0];
    EXPECT_EQ(s.titolo, QStringLiteral("Camere disponibili dal 10/03/2024 al 12/03/2024"));
    EXPECT_EQ(s.gruppi, (QStringList{QStringLiteral("SGL"), QStringLiteral("DBL"), QStringLiteral("Totale")}));
    ASSERT_EQ(s.righe.size(), 3u);
    struct Atteso
    {
        size_t riga;
        const char* campo;
        int valore;
    } attesi[] = {
        {0, "C1P", 2}, {0, "C1D", 0},                 // the 10th: room 101 twice
        {0, "C2P", 1}, {0, "C2A", 2}, {0, "C2D", 0},  // 201 once, 2 held
        {0, "TotP", 3}, {0, "TotA", 2}, {0, "TotD", 0},
        {1, "C1P", 1}, {1, "C2P", 1}, {1, "C2A", 1}, {1, "C2D", 1},   // the 11th: the allotment booking uses one held
        {2, "C1P", 0}, {2, "C2D", 3}, {2, "TotD", 5},                  // the 12th: departures only
    };
    for (const Atteso& a : attesi)
        EXPECT_EQ(v(0, a.riga, a.campo), a.valore) << a.riga << " " << a.campo;
    EXPECT_GE(s.pagine, 1u);
}

TEST_F(CamereLibereTest, TheAllotmentSituationOfOneAgencyCountsOnlyItsOwn)
{
    tipo(1, QStringLiteral("DBL"));
    camera(101, 1);
    camera(102, 1);
    exec(QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, OBSOLETO, PRIVACY, SPLITPAYMENT) VALUES (7, 'Mare Blu', ' ', ' ', ' ')"));
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (7, '2024-03-10', '2024-03-10', 1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (8, '2024-03-10', '2024-03-10', 1, 1, 0)"));
    // Released: fewer days ahead of today than REL.
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (7, '2024-03-10', '2024-03-10', 1, 5, 30)"));
    prenotazione(70, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), QStringLiteral("AGENZIA"), QStringLiteral("8"));
    campre(70, 102, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-11"), 1);
    camere().elenco_camere_disponibili(giorno(2024, 3, 10), giorno(2024, 3, 10), 7, true, true);
    ASSERT_EQ(stampati.size(), 1u);
    EXPECT_EQ(stampati[0].titolo, QStringLiteral("Situazione allotment dal 10/03/2024 al 10/03/2024: Mare Blu"));
    ASSERT_EQ(stampati[0].righe.size(), 1u);
    EXPECT_EQ(v(0, 0, "C1A"), 1);
    EXPECT_EQ(v(0, 0, "C1P"), 0);
}

TEST_F(CamereLibereTest, TheSecondFormPrintsEightTypesAPageAndTheTotalsOfAllOnTheLast)
{
    for (int t = 1; t <= 10; ++t) {
        tipo(t, QStringLiteral("T%1").arg(t));
        camera(100 + t, t);
    }
    tipo(11, QStringLiteral("V1"), true);
    tipo(12, QStringLiteral("V2"), true);
    camera(900, 11);
    prenotazione(80, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"));
    campre(80, 110, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"), 10);
    exec(QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (80, '2024-03-10', '2024-03-11', 1, 1)"));
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (7, '2024-03-10', '2024-03-10', 2, 1, 0)"));

    camere().elenco_camere_disponibili(giorno(2024, 3, 10), giorno(2024, 3, 11), false);
    ASSERT_EQ(stampati.size(), 2u);
    EXPECT_EQ(stampati[0].gruppi.size(), 8);
    EXPECT_EQ(stampati[1].gruppi, (QStringList{QStringLiteral("T9"), QStringLiteral("T10"), QStringLiteral("Totale")}));
    EXPECT_EQ(stampati[0].titolo, QStringLiteral("Camere disponibili dal 10/03/2024 al 11/03/2024"));
    // The 10th, a Sunday: one request of type 1, one allotment of type 2, room 110 booked.
    EXPECT_EQ(stampati[0].righe[0].at(QStringLiteral("DataGiornoSettimana")).toString(), QStringLiteral("Do"));
    EXPECT_EQ(v(0, 0, "C1R"), 1);
    EXPECT_EQ(v(0, 0, "C1D"), 0);
    EXPECT_EQ(v(0, 0, "C2A"), 1);
    EXPECT_EQ(v(1, 0, "C10P"), 1);
    EXPECT_EQ(v(1, 0, "TotP"), 1);
    EXPECT_EQ(v(1, 0, "TotA"), 1);
    EXPECT_EQ(v(1, 0, "TotR"), 1);
    EXPECT_EQ(v(1, 0, "TotD"), 7);   // 10 real rooms, the virtual one left out
    EXPECT_EQ(v(1, 1, "TotD"), 9);   // the 11th: only room 110
    EXPECT_EQ(stampati[0].righe[0].count(QStringLiteral("C11P")), 0u);
}

} // namespace
