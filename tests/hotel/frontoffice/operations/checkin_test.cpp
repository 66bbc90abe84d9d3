// Check-in and its undo: what they mark, the charges the undo removes or refuses, the
// room-control messages after the commit, and the edited reservation left to the caller.
#include "common/core/errors.h"
#include "hotel/frontoffice/operations/checkin.h"
#include "hotel/settings/params/parametrihooks.h"
#include "manutenzionefixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

struct FakeAutomation : TBuildingAutomationManager
{
    struct Arrivo
    {
        int camera, cliente;
        QString cognome, nome, lingua;
        int persone;
    };
    std::vector<Arrivo> arrivi;
    std::vector<std::tuple<int, int, int>> cambi;
    void CheckIn(int room, int cliente, const QString& cognome, const QString& nome, const QString& lingua,
                 const QString&, double, double, int persone) override
    {
        arrivi.push_back({room, cliente, cognome, nome, lingua, persone});
    }
    void RoomChange(int o, int n, int c) override { cambi.emplace_back(o, n, c); }
    int RoomStatus(int room) override { return room * 10; }
};

class CheckInTest : public ManutenzioneFixture
{
protected:
    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        camera(101, 1);
        camera(102, 1);
        prenotazione(20, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05"));
        campre(20, 101, QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05"));
        imp.codiceExtraTassa = 50;
        imp.voceTassa = 9;
        imp.motivazioneStorniAnnullaCheckIn = 7;
        imp.manutenzione.motivazioneStorniObbligatoria = true;
        imp.manutenzione.utente = QStringLiteral("MARIO");
    }

    TCheckIn checkin() { return TCheckIn(*dm, imp, &automazione); }

    TImpostazioniCheckIn imp;
    FakeAutomation automazione;
};

TEST_F(CheckInTest, CheckInMarksTheReservationAndItsRoomsAndLogsAfterwards)
{
    struct Case
    {
        int statoDefault;
        int coloreStato;
        const char* stato;
        const char* colore;
    } cases[] = {
        {-1, 0, "<null>", "77"},   // no state at check-in: state and colour stay
        {2, 255, "2", "255"},      // the state's colour is copied
        {3, 0, "3", "77"},         // a state without colour leaves the colour
    };
    exec(QStringLiteral("INSERT INTO STATOPRENOTAZ (CODICE, COLORE) VALUES (2, 255)"));
    exec(QStringLiteral("INSERT INTO STATOPRENOTAZ (CODICE, COLORE) VALUES (3, 0)"));
    // A window showing the guest's reservations.
    dm->tbClienti.open();
    ASSERT_TRUE(dm->tbClienti.locate(QStringLiteral("CODICE"), {Variant(3)}));
    dm->tbPrenotaz.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statoDefault);
        exec(QStringLiteral("UPDATE PRENOTAZ SET PRES = ' ', STATO = NULL, COLORE = 77 WHERE CODICE = 20"));
        exec(QStringLiteral("UPDATE CAMERE SET STATO = 0"));
        log.clear();
        imp.statoPrenotazDefaultCheckin = c.statoDefault;
        checkin().assegna_camere(20);
        EXPECT_EQ(valore(QStringLiteral("SELECT PRES FROM PRENOTAZ WHERE CODICE = 20")), QStringLiteral("S"));
        EXPECT_EQ(dm->tbPrenotaz[QStringLiteral("PRES")].value().toString(), QStringLiteral("S"));
        EXPECT_EQ(valore(QStringLiteral("SELECT STATO FROM PRENOTAZ WHERE CODICE = 20")), QLatin1String(c.stato));
        EXPECT_EQ(valore(QStringLiteral("SELECT COLORE FROM PRENOTAZ WHERE CODICE = 20")), QLatin1String(c.colore));
        EXPECT_EQ(valore(QStringLiteral("SELECT STATO FROM CAMERE WHERE NUMERO = 101")), QStringLiteral("1"));
        EXPECT_EQ(valore(QStringLiteral("SELECT STATO FROM CAMERE WHERE NUMERO = 102")), QStringLiteral("0"));
        EXPECT_EQ(log, QStringList{QStringLiteral("Effettuato checkin del cliente Rossi Mario, arrivo 01/03/2024, partenza 05/03/2024")});
    }
}

TEST_F(CheckInTest, RoomControlHearsOfEachRoomWithItsPersonsOnlyWhenTheLinkIsOn)
{
    campre(20, 102, QStringLiteral("2024-03-03"), QStringLiteral("2024-03-05"));
    // The first room's arrival falls in a stay row of 2 adults, the second's in none.
    exec(QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, TRATT, ADULTI1) VALUES (20, '2024-03-01', '2024-03-03', 'MP', 2)"));
    checkin().assegna_camere(20);
    EXPECT_TRUE(automazione.arrivi.empty());
    EXPECT_EQ(checkin().roomSatus(101), -1);

    imp.automazioneEdificio = true;
    checkin().assegna_camere(20);
    ASSERT_EQ(automazione.arrivi.size(), 2u);
    EXPECT_EQ(automazione.arrivi[0].camera, 101);
    EXPECT_EQ(automazione.arrivi[0].persone, 2);
    EXPECT_EQ(automazione.arrivi[0].cliente, 3);
    EXPECT_EQ(automazione.arrivi[0].cognome, QStringLiteral("Rossi"));
    EXPECT_EQ(automazione.arrivi[0].lingua, QStringLiteral("I"));
    EXPECT_EQ(automazione.arrivi[1].camera, 102);
    EXPECT_EQ(automazione.arrivi[1].persone, 1);
    EXPECT_EQ(checkin().roomSatus(101), 1010);
    checkin().roomChange(101, 102, 3);
    EXPECT_EQ(automazione.cambi.size(), 1u);
}

TEST_F(CheckInTest, UndoRemovesRoomBoardTaxAndExtraLessChargesWithTheirReversal)
{
    exec(QStringLiteral("UPDATE PRENOTAZ SET PRES = 'S' WHERE CODICE = 20"));
    addebito(20, 1, 0, 80);                                    // room and board
    addebito(20, 9, 50, 4, QStringLiteral("Tassa soggiorno"));   // tourist tax
    addebito(20, 4, 0, 12.5, QStringLiteral("Varie"));           // heading without extra
    checkin().annullaAssegna_Camere(20);

    EXPECT_EQ(valore(QStringLiteral("SELECT '[' || PRES || ']' FROM PRENOTAZ WHERE CODICE = 20")), QStringLiteral("[ ]"));
    EXPECT_EQ(count(QStringLiteral("ADDEBITI")), 0);
    // The reversals, beside the history rows the charges left when they were made.
    EXPECT_EQ(count(QStringLiteral("STOADDEB"), QStringLiteral("IMPORTO < 0")), 3);
    EXPECT_EQ(count(QStringLiteral("STOADDEB"), QStringLiteral("IMPORTO < 0 AND NOTE = 'Annullato Check in' AND QSTORNO = 1 AND "
                                                               "IDMOTIVAZIONESTORNO = 7 AND CODPRE = 20 AND UTENTE = 'MARIO' "
                                                               "AND NOME = 'Rossi Mario'")),
              3);
    EXPECT_EQ(valore(QStringLiteral("SELECT SUM(IMPORTO) FROM STOADDEB")), QStringLiteral("0"));
    EXPECT_EQ(log, QStringList{QStringLiteral("Annullato Check in del cliente Rossi Mario, arrivo 01/03/2024, partenza 05/03/2024")});
}

TEST_F(CheckInTest, UndoWithAnExtraChargeIsRefusedAndChangesNothing)
{
    exec(QStringLiteral("UPDATE PRENOTAZ SET PRES = 'S' WHERE CODICE = 20"));
    addebito(20, 1, 0, 80);
    addebito(20, 4, 12, 6, QStringLiteral("Minibar"));
    try {
        checkin().annullaAssegna_Camere(20);
        FAIL() << "undo accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Addebiti Extra presenti nella prenotazione. Annullamento Interrotto."));
    }
    EXPECT_EQ(valore(QStringLiteral("SELECT PRES FROM PRENOTAZ WHERE CODICE = 20")), QStringLiteral("S"));
    EXPECT_EQ(count(QStringLiteral("ADDEBITI")), 2);
    EXPECT_EQ(count(QStringLiteral("STOADDEB"), QStringLiteral("IMPORTO < 0")), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CheckInTest, AMissingReservationIsRefusedByBoth)
{
    for (auto op : {&TCheckIn::assegna_camere, &TCheckIn::annullaAssegna_Camere}) {
        TCheckIn c = checkin();
        try {
            (c.*op)(99);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Prenotazione non trovata."));
        }
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CheckInTest, TheReservationTheCallerEditsGetsTheFieldsButIsNotStored)
{
    dm->tbClienti.open();
    ASSERT_TRUE(dm->tbClienti.locate(QStringLiteral("CODICE"), {Variant(3)}));
    dm->tbPrenotaz.open();
    ASSERT_TRUE(dm->tbPrenotaz.locate(QStringLiteral("CODICE"), {Variant(20)}));
    dm->tbPrenotaz.edit();
    checkin().assegna_camere();   // the current row
    EXPECT_EQ(dm->tbPrenotaz[QStringLiteral("PRES")].value().toString(), QStringLiteral("S"));
    EXPECT_EQ(valore(QStringLiteral("SELECT '[' || PRES || ']' FROM PRENOTAZ WHERE CODICE = 20")), QStringLiteral("[ ]"));
    EXPECT_EQ(valore(QStringLiteral("SELECT STATO FROM CAMERE WHERE NUMERO = 101")), QStringLiteral("1"));
    dm->tbPrenotaz.post();
    EXPECT_EQ(valore(QStringLiteral("SELECT PRES FROM PRENOTAZ WHERE CODICE = 20")), QStringLiteral("S"));
}

} // namespace
