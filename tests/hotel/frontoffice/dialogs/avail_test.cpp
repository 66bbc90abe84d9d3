// The availability service and the dialogs over it: day situation, free rooms, room choice
// and swap, period filter and the list of rooms free over a period.
#include "availfixture.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/frontoffice/dialogs/availcamlibere.h"
#include "hotel/frontoffice/dialogs/availdisponibilitacamere.h"
#include "hotel/frontoffice/dialogs/availselezionacamera.h"
#include "hotel/frontoffice/dialogs/availsituazionegiorno.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class AvailTest : public AvailFixture
{
protected:
    int righe(const QString& sql) { return valore(sql).toInt(); }
    // The row of a room in the free rooms grid.
    static int riga(const TCamlibere& cl, int camera)
    {
        for (int r = 0; r < cl.Righe(); ++r)
            if (cl.CameraRiga(r).numero == camera)
                return r;
        return -1;
    }
};

// ---- The availability service ----

TEST_F(AvailTest, FreeRoomsCountStoredStaysOfCountedReservationsAndNeverVirtualRooms)
{
    prenotaz(50, 10, 12);
    soggiorno(50, 101, 10, 12);
    prenotaz(51, 10, 12, 9);   // left out of the counts
    soggiorno(51, 102, 10, 12);
    prenotaz(52, 11, 12, 1);   // a state that does not say: counted
    soggiorno(52, 103, 11, 12);
    soggiorno(52, 900, 11, 12, 9);
    TDisponibilita d(*dm);
    struct Caso
    {
        int tipo, dal, al, libere;
    } casi[] = {
        {1, 10, 12, 1},   // 102 only: 103 is taken one night
        {0, 10, 12, 2},   // and the single; the virtual room never
        {1, 12, 14, 3},   // departures free their rooms
        {1, 8, 10, 3},    // an arrival on the day after the period
        {2, 1, 31, 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(d.camere_libere(c.tipo, marzo(c.dal), marzo(c.al)), c.libere) << c.tipo << " " << c.dal << "-" << c.al;

    EXPECT_FALSE(d.camera_libera(101, marzo(11), marzo(12)));
    EXPECT_TRUE(d.camera_libera(101, marzo(11), marzo(12), 50));   // its own reservation aside
    EXPECT_TRUE(d.camera_libera(101, marzo(12), marzo(13)));
    EXPECT_TRUE(d.camera_libera(102, marzo(10), marzo(12)));
}

TEST_F(AvailTest, OverlappingStaysOfAReservationAreThoseSharingARoomAndANight)
{
    prenotaz(50, 10, 14);
    soggiorno(50, 101, 10, 12);
    soggiorno(50, 103, 12, 14);
    prenotaz(52, 11, 13);
    soggiorno(52, 103, 11, 13);
    prenotaz(53, 13, 15, 9);   // left out of the counts
    soggiorno(53, 101, 10, 14);
    TDisponibilita d(*dm);
    const auto s = d.soggiorni_sovrapposti(50);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].camera, 103);
    EXPECT_EQ(s[0].arrivo, marzo(12));
    EXPECT_TRUE(d.soggiorni_sovrapposti(53).empty());
}

TEST_F(AvailTest, TheSummaryGivesFreeAllotmentAndRequestedRoomsPerRealType)
{
    oggi(2024, 3, 1);
    prenotaz(50, 10, 12);
    soggiorno(50, 101, 10, 12);
    exec(QStringLiteral("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL) VALUES (5, '2024-03-01', '2024-03-31', 1, 1, 0)"));
    exec(QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (50, '2024-03-11', '2024-03-13', 2, 1)"));
    TDisponibilita d(*dm);
    const auto r = d.Riepilogo(marzo(10), marzo(12));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].descrizione, QStringLiteral("Tutte"));
    EXPECT_EQ(std::make_tuple(r[0].totali, r[0].libere, r[0].allotment, r[0].richieste, r[0].disponibili()),
              std::make_tuple(4, 3, 1, 1, 1));
    EXPECT_EQ(std::make_tuple(r[1].sigla, r[1].totali, r[1].libere, r[1].allotment, r[1].disponibili()),
              std::make_tuple(QStringLiteral("DBL"), 3, 2, 1, 1));
    EXPECT_EQ(std::make_tuple(r[2].sigla, r[2].libere, r[2].richieste, r[2].disponibili()),
              std::make_tuple(QStringLiteral("SGL"), 1, 1, 0));
}

// ---- Day situation ----

TEST_F(AvailTest, TheDaySituationCountsRoomsPerStayAndGuestsOncePerReservation)
{
    exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME) VALUES (4, 'Bianchi', 'Anna')"));
    for (int n : {104, 105})
        camera(n, 1);
    const auto rata = [&](int codpre, int dal, int al, int adulti, int bambini) {
        exec(QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, ADULTI1, BAMBINI1) VALUES (%1, '%2', '%3', %4, %5)")
                 .arg(codpre)
                 .arg(data(dal), data(al))
                 .arg(adulti)
                 .arg(bambini));
    };
    // Two rooms arriving, one rate row each with different guests.
    prenotaz(60, 10, 13);
    soggiorno(60, 101, 10, 13);
    soggiorno(60, 102, 10, 13);
    rata(60, 10, 13, 2, 0);
    rata(60, 10, 13, 1, 0);
    // A room change on the day: leaves 103, moves into 201.
    prenotaz(61, 8, 14);
    exec(QStringLiteral("UPDATE PRENOTAZ SET CODCLI = 4 WHERE CODICE = 61"));
    soggiorno(61, 103, 8, 10);
    soggiorno(61, 201, 10, 14, 2);
    rata(61, 8, 10, 2, 0);
    rata(61, 10, 14, 2, 0);
    // In a stay; departing; left out of the counts; billed already (not an arrival).
    prenotaz(62, 5, 15);
    soggiorno(62, 104, 5, 15);
    rata(62, 5, 15, 1, 1);
    prenotaz(64, 3, 10);
    soggiorno(64, 105, 3, 10);
    rata(64, 3, 10, 2, 0);
    prenotaz(63, 10, 12, 9);
    soggiorno(63, 900, 10, 12, 9);
    prenotaz(65, 10, 12);
    exec(QStringLiteral("UPDATE PRENOTAZ SET TIPODOC = 'F' WHERE CODICE = 65"));
    soggiorno(65, 103, 10, 12);

    const TSituazioneGiorno s = TSituazioneGiorno::Calcola(*dm, marzo(10));
    EXPECT_EQ(std::make_tuple(s.camereArrivo, s.paxArrivo), std::make_tuple(2, 3));
    EXPECT_EQ(std::make_tuple(s.camereCambio, s.paxCambio), std::make_tuple(1, 2));
    EXPECT_EQ(std::make_tuple(s.camereFermata, s.paxFermata), std::make_tuple(1, 2));
    EXPECT_EQ(std::make_tuple(s.camerePartenza, s.paxPartenza), std::make_tuple(1, 2));
    EXPECT_EQ(std::make_tuple(s.camereTotali, s.paxTotali), std::make_tuple(4, 7));

    ASSERT_EQ(s.arrivi.size(), 3u);   // Bianchi's room change first, then Rossi's two rooms
    EXPECT_EQ(s.arrivi[0].ospite, QStringLiteral("Bianchi Anna (C)"));
    EXPECT_EQ(s.arrivi[0].camera, QStringLiteral("201 - SGL - "));
    EXPECT_EQ(s.arrivi[1].ospite, QStringLiteral("Rossi Mario"));
    EXPECT_EQ(s.arrivi[1].codcam, 101);
    ASSERT_EQ(s.partenze.size(), 2u);
    EXPECT_EQ(s.partenze[0].ospite, QStringLiteral("Bianchi Anna (C)"));
    EXPECT_EQ(s.partenze[0].stato, 0);
    ASSERT_EQ(s.fermate.size(), 1u);
    EXPECT_EQ(s.fermate[0].codpre, 62);

    const TSituazioneGiorno vuoto = TSituazioneGiorno::Calcola(*dm, marzo(25));
    EXPECT_TRUE(vuoto.arrivi.empty() && vuoto.fermate.empty() && vuoto.partenze.empty());
    EXPECT_EQ(vuoto.camereTotali + vuoto.paxTotali, 0);
}

// ---- Free rooms ----

TEST_F(AvailTest, AutomaticBookingNeverPicksARoomTakenOneDayByAnotherReservation)
{
    prenotaz(70, 10, 13);
    prenotaz(71, 11, 12);
    soggiorno(71, 101, 11, 12);
    prenotaz(72, 10, 13, 9);   // left out of the counts: its room is free
    soggiorno(72, 201, 10, 13, 2);
    Transaction tr(conn());
    TCamlibere cl(*dm, tr);
    cl.SetModalita(cmAssegna);
    cl.dal = marzo(10);
    cl.al = marzo(13);
    cl.codpr = 70;
    ASSERT_TRUE(cl.inizializza());
    EXPECT_EQ(cl.Righe(), 4);   // the virtual room is not listed
    EXPECT_EQ(riga(cl, 900), -1);
    EXPECT_EQ(cl.Cella(riga(cl, 101), 1), 1);
    EXPECT_FALSE(cl.CellaPropria(riga(cl, 101), 1));
    EXPECT_EQ(cl.camera_corrente, 102);   // the first room free over the whole period
    ASSERT_EQ(cl.Quantita().size(), 2u);
    EXPECT_EQ(cl.Quantita()[0].libere, 2);
    EXPECT_EQ(cl.Quantita()[1].libere, 1);
    EXPECT_EQ(cl.Cella(riga(cl, 201), 0), 0);

    cl.ImpostaRichiesta(1, 3);
    EXPECT_EQ(cl.Prenota(), 2);
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Sono state prenotate 2 camere."));
    EXPECT_EQ(cl.Quantita()[0].prenotate, 2);
    EXPECT_EQ(cl.Quantita()[0].richieste, 0);
    EXPECT_TRUE(cl.CellaPropria(riga(cl, 103), 0));

    ASSERT_TRUE(cl.Conferma());
    EXPECT_TRUE(prompts.asked().size() == 1u);   // no overbooking question
    ASSERT_EQ(cl.CamereAssegnate().size(), 2u);
    EXPECT_EQ(cl.CamereAssegnate()[0].nTipo, 1);
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 70")), 0);   // not committed yet
    tr.commit();
    EXPECT_EQ(valore(QStringLiteral("SELECT LIST(CODCAM || ':' || TIPOCAM || ':' || ARRIVO || ':' || PARTENZA, ' ') FROM "
                                    "(SELECT * FROM CAMPRE WHERE CODPRE = 70 ORDER BY CODCAM)")),
              QStringLiteral("102:1:2024-03-10:2024-03-13 103:1:2024-03-10:2024-03-13"));
}

TEST_F(AvailTest, OnlyThisReservationsOverlappingStaysAskForOverbooking)
{
    prenotaz(70, 10, 13);
    soggiorno(70, 101, 10, 13);
    prenotaz(71, 11, 12);
    soggiorno(71, 101, 11, 12);
    prenotaz(72, 10, 12);   // two other reservations sharing 102: painted, not asked
    soggiorno(72, 102, 10, 12);
    prenotaz(73, 11, 13);
    soggiorno(73, 102, 11, 13);

    const auto apri = [&](Transaction& tr) {
        auto cl = std::make_unique<TCamlibere>(*dm, tr);
        cl->SetModalita(cmAssegna);
        cl->dal = marzo(10);
        cl->al = marzo(13);
        cl->codpr = 70;
        EXPECT_TRUE(cl->inizializza());
        return cl;
    };
    {
        Transaction tr(conn());
        auto cl = apri(tr);
        EXPECT_EQ(cl->Cella(riga(*cl, 102), 1), 2);
        prompts.answerConfirm(false);
        EXPECT_FALSE(cl->Conferma());
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("Attenzione: vi sono Camere parzialmente o interamente "
                                                         "occupata, si vuole effettuare l'overbooking?"));
        EXPECT_TRUE(log.isEmpty());
    }
    {
        Transaction tr(conn());
        auto cl = apri(tr);
        prompts.answerConfirm(true);
        EXPECT_TRUE(cl->Conferma());
        tr.commit();
    }
    EXPECT_EQ(prompts.asked().size(), 2u);
    EXPECT_TRUE(log.contains(QStringLiteral("Forzato overbooking sulla prenotazione di Rossi Mario")));
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 70")), 1);
}

TEST_F(AvailTest, ManualSelectionReadsUnsavedStaysWidensThePeriodAndTogglesStays)
{
    prenotaz(70, 10, 13);
    Transaction tr(conn());
    Statement(conn(), QStringLiteral("INSERT INTO CAMPRE (CODPRE, ARRIVO, PARTENZA, CODCAM, TIPOCAM) "
                                     "VALUES (70, '2024-03-08', '2024-03-10', 201, 2)"),
              &tr)
        .execute();   // the reservation form's unsaved stay
    TCamlibere cl(*dm, tr);
    cl.dal = marzo(10);
    cl.al = marzo(13);
    cl.codpr = 70;
    ASSERT_TRUE(cl.inizializza());
    EXPECT_EQ(cl.NumCamere(), 1);
    EXPECT_EQ(cl.MinDal(), marzo(8));
    EXPECT_EQ(cl.Giorni(), 5);
    EXPECT_FALSE(cl.ColonnaNelPeriodo(1));
    EXPECT_TRUE(cl.ColonnaNelPeriodo(2));

    const int r201 = riga(cl, 201), r102 = riga(cl, 102);
    cl.Click(r201, 0);   // a day of its own stay selects that stay
    EXPECT_EQ(std::make_pair(cl.dal, cl.al), std::make_pair(marzo(8), marzo(10)));
    cl.Trascina(2, 3);
    EXPECT_EQ(std::make_pair(cl.dal, cl.al), std::make_pair(marzo(10), marzo(12)));
    cl.ShiftClick(0);   // never before the day after arrival
    EXPECT_EQ(cl.al, marzo(11));
    cl.ShiftClick(4);
    cl.DoppioClick(r102, 4);
    EXPECT_EQ(cl.NumCamere(), 2);
    EXPECT_EQ(cl.Cella(r102, 2), 1);
    cl.DoppioClick(r201, 1);   // a day of its own stay removes the whole stay
    EXPECT_EQ(cl.NumCamere(), 1);

    cl.ImpostaTipo(2);
    EXPECT_EQ(cl.Righe(), 1);
    exec(QStringLiteral("UPDATE CAMERE SET STATO = 1 WHERE NUMERO = 201"));
    cl.ImpostaSoloPronte(true);   // re-reads nothing: the rooms as read at the start
    cl.ImpostaTipo(9);            // no real room of that type
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Non vi sono Camere del tipo richiesto."));
    EXPECT_EQ(cl.Tipo(), 0);

    ASSERT_TRUE(cl.Conferma());
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 70")), 0);   // not committed yet
    Cursor c(conn(), QStringLiteral("SELECT CODCAM, ARRIVO, PARTENZA FROM CAMPRE WHERE CODPRE = 70"), &tr);
    c.open();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.field(0).toInt(), 102);
    EXPECT_EQ(c.field(2).toDateTime(), marzo(13));
    c.next();
    EXPECT_TRUE(c.eof());
}

TEST_F(AvailTest, AFailedConfirmationLeavesTheReservationsTransactionAsItWas)
{
    prenotaz(70, 10, 13);
    soggiorno(70, 102, 10, 11);
    Transaction tr(conn());
    TCamlibere cl(*dm, tr);
    cl.dal = marzo(10);
    cl.al = marzo(13);
    cl.codpr = 70;
    ASSERT_TRUE(cl.inizializza());
    cl.DoppioClick(riga(cl, 102), 2);   // a second stay of room 102 from the 10th: same key
    prompts.answerConfirm(true);   // both stays share the 10th
    prompts.answerConfirm(true);
    EXPECT_THROW(cl.Conferma(), EDatabaseError);
    Cursor c(conn(), QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 70"), &tr);
    c.open();
    EXPECT_EQ(c.field(0).toInt(), 1);
    c.close();
    tr.commit();
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 70 AND CODCAM = 102")), 1);
}

TEST_F(AvailTest, RequestModeAddsToTheTypesRequestAndReplacesItsDates)
{
    prenotaz(70, 10, 13);
    exec(QStringLiteral("INSERT INTO TIPOCAMPRE (CODPRE, ARRIVO, PARTENZA, TIPOCAM, QTACAM) VALUES (70, '2024-03-01', '2024-03-02', 1, 1)"));
    Transaction tr(conn());
    TCamlibere cl(*dm, tr);
    cl.SetModalita(cmRichiedi);
    cl.dal = marzo(10);
    cl.al = marzo(13);
    cl.codpr = 70;
    ASSERT_TRUE(cl.inizializza());
    EXPECT_EQ(cl.TestoModalita(), QStringLiteral("Modalità \"richiesta\": Le camere specificate NON verranno assegnate."));
    EXPECT_EQ(cl.TestoTotRichieste(), QStringLiteral("0 camere richieste"));   // the old request is outside the period
    cl.imposta_richieste({{1, 2}, {2, 1}, {9, 4}});
    EXPECT_EQ(cl.Quantita()[0].richieste, 2);
    EXPECT_EQ(cl.Quantita()[1].richieste, 1);
    EXPECT_EQ(cl.Prenota(), 0);   // no rooms are assigned in this mode
    ASSERT_TRUE(cl.Conferma());
    tr.commit();
    EXPECT_EQ(valore(QStringLiteral("SELECT LIST(TIPOCAM || ':' || QTACAM || ':' || CAST(ARRIVO AS DATE) || ':' || "
                                    "CAST(PARTENZA AS DATE), ' ') FROM (SELECT * FROM TIPOCAMPRE WHERE CODPRE = 70 "
                                    "ORDER BY TIPOCAM)")),
              QStringLiteral("1:3:2024-03-10:2024-03-13 2:1:2024-03-10:2024-03-13"));
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM CAMPRE WHERE CODPRE = 70")), 0);
}

// ---- Room choice and swap ----

TEST_F(AvailTest, TheSwapComparesRoomNumbersAndNeedsTwoExistingRooms)
{
    TScambiaCamere sc(*dm);
    struct Caso
    {
        const char *da, *a, *errore;
    } casi[] = {
        {"101", "101", "I valori inseriti non sono corretti."},
        {"01", "1", "I valori inseriti non sono corretti."},
        {"101", "0101", "I valori inseriti non sono corretti."},
        {"", "101", "I valori inseriti non sono corretti."},
        {"1x", "101", "I valori inseriti non sono corretti."},
        {"101", "999", "La camera 999 non è presente fra quelle disponibili nel database."},
        {"998", "101", "La camera 998 non è presente fra quelle disponibili nel database."},
    };
    for (const Caso& c : casi) {
        try {
            sc.Verifica(QString::fromLatin1(c.da), QString::fromLatin1(c.a));
            ADD_FAILURE() << c.da << " " << c.a;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.errore)) << c.da << " " << c.a;
        }
    }
    prompts.answerDlg(mrCancel);
    EXPECT_FALSE(sc.Ok(QStringLiteral("101"), QStringLiteral("0201")));
    EXPECT_EQ(prompts.asked().back().text,
              QStringLiteral("Scambiare TUTTE le prenotazioni della camera 101 (Doppia) con quelle della camera 201 (Singola)"));
    prompts.answerDlg(mrYes);
    EXPECT_TRUE(sc.Ok(QStringLiteral("101"), QStringLiteral("201")));
    EXPECT_EQ(std::make_tuple(sc.TipoDa, sc.TipoA, sc.CameraA), std::make_tuple(1, 2, 201));
}

TEST_F(AvailTest, RoomSelectionTakesOnlyARoomWithPresentGuestsUnlessToldOtherwise)
{
    prenotazione(80, data(10), data(13), QStringLiteral("PRES, LISTINO, AGENZIA"), QStringLiteral("'S', 2, 5"));
    soggiorno(80, 101, 10, 13);
    TSelezionaCamera sel(*dm);
    EXPECT_FALSE(sel.EsciCampo(QStringLiteral("102"), marzo(11)));
    EXPECT_FALSE(sel.PuoChiudere());
    EXPECT_TRUE(sel.EsciCampo(QStringLiteral("101"), marzo(11)));
    EXPECT_EQ(std::make_tuple(sel.FNumero_camera, sel.FCodice_prenotazione, sel.FCognome_nome, sel.FListino, sel.FCodAgenzia),
              std::make_tuple(101, 80, QStringLiteral("Rossi Mario"), 2, 5));
    EXPECT_EQ(sel.FControllo_partenza, marzo(13));

    sel.FNon_controllare_conti = true;
    EXPECT_TRUE(sel.EsciCampo(QStringLiteral("777"), marzo(11)));
    EXPECT_EQ(sel.FNumero_camera, 777);
    EXPECT_TRUE(sel.EsciCampo(QString(), marzo(11)));
    EXPECT_FALSE(sel.PuoChiudere());
}

// ---- Period filter and availability list ----

TEST_F(AvailTest, ThePeriodListShowsRoomsFreeOverThePeriodWithTheDaysAround)
{
    prenotaz(90, 1, 10);
    soggiorno(90, 101, 1, 10);    // departs on the start
    soggiorno(90, 102, 5, 12);    // overlaps
    prenotaz(91, 15, 17);
    soggiorno(91, 101, 15, 17);   // 0 days after
    prenotaz(92, 25, 27, 9);      // any state counts here
    soggiorno(92, 103, 11, 13);
    soggiorno(92, 201, 25, 27, 2);
    auto r = TElencoDisponibilita::Carica(*dm, marzo(10), marzo(15));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(std::make_tuple(r[0].numero, r[0].TestoPrec(), r[0].TestoProx(), r[0].sigla),
              std::make_tuple(101, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("DBL")));
    EXPECT_EQ(std::make_tuple(r[1].numero, r[1].TestoPrec(), r[1].TestoProx()),
              std::make_tuple(201, QStringLiteral("LIBERA"), QStringLiteral("10")));
    EXPECT_EQ(TElencoDisponibilita::Carica(*dm, marzo(10), marzo(15), 2).size(), 1u);

    soggiorno(92, 103, 20, 22);
    r = TElencoDisponibilita::Carica(*dm, marzo(14), marzo(15));
    ASSERT_EQ(r.size(), 4u);   // 101 arrives on the end; 102 and 103 come back free
    TElencoDisponibilita::Ordina(r, TElencoDisponibilita::GiorniDopo);
    // By the number of days, not the text: no later stay, 0, 5, 10.
    EXPECT_EQ(std::make_tuple(r[0].numero, r[1].numero, r[2].numero, r[3].numero), std::make_tuple(102, 101, 103, 201));
    EXPECT_EQ(std::make_tuple(r[0].TestoProx(), r[3].TestoProx()), std::make_tuple(QStringLiteral("LIBERA"), QStringLiteral("10")));

    // Both days equal: only a stay spanning the day keeps its room.
    EXPECT_EQ(TElencoDisponibilita::Carica(*dm, marzo(10), marzo(10)).size(), 3u);
}

TEST_F(AvailTest, ThePeriodFilterFallsBackToTodayOnBadOrReversedDates)
{
    oggi(2024, 3, 5);
    TDateTime dal = 0, al = 0;
    EXPECT_TRUE(TFiltroPeriodo::Valida(QStringLiteral("10/03/2024"), QStringLiteral("15/03/2024"), dal, al));
    EXPECT_EQ(TFiltroPeriodo::GiorniTra(dal, al), 5);
    EXPECT_EQ(TFiltroPeriodo::FineDaGiorni(dal, 3), marzo(13));
    for (auto [d, a] : {std::pair{"15/03/2024", "10/03/2024"}, std::pair{"xx", "10/03/2024"}}) {
        EXPECT_FALSE(TFiltroPeriodo::Valida(QString::fromLatin1(d), QString::fromLatin1(a), dal, al));
        EXPECT_EQ(std::make_pair(dal, al), std::make_pair(marzo(5), marzo(5)));
    }
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Date non impostate correttamente, filtro impostato sulla data di oggi!"));
}

} // namespace
