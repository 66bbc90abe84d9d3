// Occupancy, allotments, agency totals and the stay history's keys.
#include "common/core/errors.h"
#include "hotel/frontoffice/operations/allotment.h"
#include "hotel/frontoffice/operations/allotmentagenzia.h"
#include "hotel/frontoffice/operations/occupazione.h"
#include "hotel/frontoffice/operations/storico.h"
#include "manutenzionefixture.h"
#include <gtest/gtest.h>
#include <set>

using namespace variz;
using namespace variz::test;

namespace {

class OccupazioneTest : public ManutenzioneFixture
{
protected:
    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        prenotazione(50, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"));
        campre(50, 12, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"), 2);
    }
};

TEST_F(OccupazioneTest, ARoomIsTakenFromItsArrivalToTheNightBeforeItsDeparture)
{
    TOccupazione occ(*dm);
    for (int g : {9, 10, 11, 12}) {
        TDateTime dal = 0, al = 0;
        const int pre = occ.camera_occupata(12, giorno(2024, 3, g), giorno(2024, 3, g + 1), dal, al);
        EXPECT_EQ(pre, (g == 10 || g == 11) ? 50 : 0) << g;
        if (pre) {
            EXPECT_EQ(al, giorno(2024, 3, 12));
        }
    }
}

TEST_F(OccupazioneTest, RoomCounts)
{
    campre(50, 12, QStringLiteral("2024-03-11"), QStringLiteral("2024-03-12"), 2);   // the same room again
    campre(50, 14, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"), 0);
    exec(QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (50, '2024-03-05', '2024-03-20', 2, 3)"));
    exec(QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (50, '2024-03-01', '2024-03-10', 1, 2)"));
    TOccupazione occ(*dm);
    EXPECT_EQ(occ.conta_camere_prenotaz(50, -1), 2);
    EXPECT_EQ(occ.conta_camere_prenotaz(50, 0), 1);
    EXPECT_EQ(occ.conta_camere_richieste(-1, giorno(2024, 3, 8), giorno(2024, 3, 10), 0), 3);   // departs on al: not counted
    EXPECT_EQ(occ.conta_camere_richieste(2, giorno(2024, 3, 8), giorno(2024, 3, 10), 50), 3);
    EXPECT_EQ(occ.conta_camere_richieste(-1, giorno(2025, 1, 1), giorno(2025, 1, 2), 0), 0);
    exec(QStringLiteral("INSERT INTO TIP (CODICE, SIGLA, FITTIZIA) VALUES (1, 'DBL', ' ')"));
    exec(QStringLiteral("INSERT INTO TIP (CODICE, SIGLA, FITTIZIA) VALUES (9, 'VIR', 'S')"));
    camera(101, 1);
    camera(900, 9);
    EXPECT_EQ(occ.conta_camere_fittizie(), 1);
}

TEST_F(OccupazioneTest, AnInHouseRoomPositionsTheModuleOnItsReservationOrAsksAmongSeparateAccounts)
{
    exec(QStringLiteral("UPDATE PRENOTAZ SET PRES = 'S' WHERE CODICE = 50"));
    TOccupazione occ(*dm);
    int domande = 0;
    const auto scegli = [&](int indice) {
        return [&domande, indice](const QString& titolo, const std::vector<TPrCam>& righe) {
            ++domande;
            EXPECT_EQ(titolo, QStringLiteral("Camera 12 con conti separati"));
            EXPECT_EQ(righe.size(), 2u);
            return indice;
        };
    };
    EXPECT_TRUE(occ.controlla_camera(12, giorno(2024, 3, 11), scegli(0)));
    EXPECT_EQ(domande, 0);
    EXPECT_EQ(dm->tbPrenotaz[QStringLiteral("CODICE")].value().toInt(), 50);
    EXPECT_FALSE(occ.controlla_camera(13, giorno(2024, 3, 11), scegli(0)));

    exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (4, 'Bianchi', 'Anna')"));
    prenotazione(51, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"), QStringLiteral("PRES"), QStringLiteral("'S'"));
    exec(QStringLiteral("UPDATE PRENOTAZ SET CODCLI = 4 WHERE CODICE = 51"));
    campre(51, 12, QStringLiteral("2024-03-10"), QStringLiteral("2024-03-12"), 2);
    dm->tbClienti.refresh();
    EXPECT_TRUE(occ.controlla_camera(12, giorno(2024, 3, 11), scegli(1)));
    EXPECT_EQ(dm->tbClienti[QStringLiteral("CODICE")].value().toInt(), 4);
    EXPECT_EQ(dm->tbPrenotaz[QStringLiteral("CODICE")].value().toInt(), 51);
    EXPECT_FALSE(occ.controlla_camera(12, giorno(2024, 3, 11), scegli(-1)));
    EXPECT_EQ(domande, 2);
}

TEST_F(OccupazioneTest, AnAllotmentHoldsItsRoomsOnTheDaysNotYetReleased)
{
    oggi(2024, 3, 1);
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (7, '2024-03-01', '2024-03-10', 2, 3, 5)"));
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (8, '2024-03-08', '2024-03-08', 2, 2, 0)"));
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (8, '2024-03-09', '2024-03-09', 3, 0, 0)"));
    TAllotment all(*dm);
    const TDateTime da = giorno(2024, 3, 1), a = giorno(2024, 3, 31);
    for (int g = 1; g <= 11; ++g) {
        SCOPED_TRACE(g);
        const bool tenuto = g >= 6 && g <= 10;
        EXPECT_EQ(all.is_allotment(7, 2, giorno(2024, 3, g), da, a), tenuto);
        EXPECT_EQ(all.quant_allotment(7, 2, giorno(2024, 3, g), da, a), tenuto ? 3 : 0);
        EXPECT_EQ(all.quant_allotment(0, 2, giorno(2024, 3, g), da, a), (tenuto ? 3 : 0) + (g == 8 ? 2 : 0));
    }
    EXPECT_FALSE(all.is_allotment(0, 2, giorno(2024, 3, 8), da, a));
    EXPECT_TRUE(all.is_allotment(8, 3, giorno(2024, 3, 9), da, a));   // a row of 0 rooms
    EXPECT_EQ(all.quant_allotment(8, 3, giorno(2024, 3, 9), da, a), 0);
    // Outside the cached period.
    EXPECT_EQ(all.quant_allotment(7, 2, giorno(2024, 3, 8), giorno(2024, 3, 1), giorno(2024, 3, 5)), 0);
}

TEST_F(OccupazioneTest, AgencyTotalsReadDocumentsChargesAndOpenItems)
{
    oggi(2024, 6, 1);
    const char* documenti[] = {
        "('F', 'A', 5, '2024-02-01', 100, 40)",   // an invoice counts, suspended or not
        "('R', 'A', 5, '2024-03-01', 30, 0)",     // a paid receipt counts
        "('R', 'A', 5, '2024-03-02', 70, 70)",    // an unpaid one does not
        "('F', 'A', 5, '2023-12-31', 500, 0)",    // another year
        "('F', 'P', 5, '2024-02-01', 900, 0)",    // a guest with the same code
    };
    for (const char* d : documenti)
        exec(QStringLiteral("INSERT INTO MOVFISC (TIPO, TIPOCLI, CODCLI, DATA, TOTALE, SOSPESO) VALUES %1").arg(QLatin1String(d)));
    exec(QStringLiteral("INSERT INTO SOSPESI (TIPO, TIPOCLI, CODCLI, TIPODOC, SOSPESO) VALUES ('S', 'A', 5, 'R', 70)"));
    exec(QStringLiteral("INSERT INTO SOSPESI (TIPO, TIPOCLI, CODCLI, TIPODOC, SOSPESO) VALUES ('S', 'A', 5, 'F', 40)"));
    addebito(50, 1, 0, 25);
    exec(QStringLiteral("UPDATE ADDEBITI SET CODAG = 5"));
    TTotaliAgenzia t(*dm);
    EXPECT_EQ(t.getFatturatoAgenzia(5), Eur(130));
    EXPECT_EQ(t.getDaFatturareAgenzia(5), Eur(95));
    EXPECT_EQ(t.getSospesoAgenzia(5), Eur(40));
    EXPECT_EQ(t.getFatturatoAgenzia(6), Currency());
    EXPECT_EQ(t.getSospesoAgenzia(0), Currency());
}

TEST_F(OccupazioneTest, TheStayHistoryOpensOnlyWhileItsKeysAreHeld)
{
    struct Case
    {
        const char* nome;
        int key1, key2;
        std::set<int> premuti;
        bool mostra;
    } cases[] = {
        {"nessun tasto", -1, -1, {}, false},
        {"F8 senza tasti impostati", -1, -1, {0x77}, true},
        {"solo tasto 1 impostato: tasto 1", 0x41, -1, {0x41}, true},
        {"solo tasto 1 impostato: F8", 0x41, -1, {0x77}, false},
        {"due tasti: uno solo", 0x41, 0x42, {0x41}, false},
        {"due tasti: entrambi", 0x41, 0x42, {0x41, 0x42}, true},
    };
    struct Finestra : IFinestraStoricoPresenze
    {
        std::vector<std::pair<int, int>>* aperte;
        void Mostra(int c, int a) override { aperte->emplace_back(c, a); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        std::vector<std::pair<int, int>> aperte;
        TServiziStoricoPresenze s;
        s.finestra = [&] {
            auto f = std::make_unique<Finestra>();
            f->aperte = &aperte;
            return f;
        };
        s.tastoPremuto = [&](int k) { return c.premuti.count(k) > 0; };
        SetServiziStoricoPresenze(s);
        TParametriAzienda& store = makeStore();
        store.SetParam(QStringLiteral("Alt_Storico_Prenotaz_Key1"), QString::number(c.key1));
        store.SetParam(QStringLiteral("Alt_Storico_Prenotaz_Key2"), QString::number(c.key2));
        TStoricoPrenotazioni(store).OpenStoricoPrenotaz(12, 0);
        using Aperte = std::vector<std::pair<int, int>>;
        const Aperte attese = c.mostra ? Aperte{{12, 0}} : Aperte{};
        EXPECT_EQ(aperte, attese);
    }
    SetServiziStoricoPresenze({});
    EXPECT_THROW(TStoricoPrenotazioni(makeStore()).OpenStoricoPrenotaz(12, 5), Exception);
}

} // namespace
