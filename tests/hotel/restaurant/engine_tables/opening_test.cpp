// Opening a table: the session, the booking due now with its cover and dish lines, and the
// header of the kitchen ticket of a take-away order.
#include "tablesfixture.h"
#include <QRegularExpression>

using namespace variz;
using namespace variz::test;

namespace {

class OpeningTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        for (int p : {100, 101, 102, 103, 104})
            sql(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (%1, 1, 'Coperto %1')").arg(p));
        sql("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (20, 1, 'Tiramisù')");
        // List 3: the general cover costs 2.50, the breakfast one 1.00, the reduced one 1.20.
        sql("INSERT INTO LISTINIPIATTI (CODICELISTINO, CODICEPIATTO, PREZZO) VALUES (3, 100, 2.50)");
        sql("INSERT INTO LISTINIPIATTI (CODICELISTINO, CODICEPIATTO, PREZZO) VALUES (3, 101, 1.00)");
        sql("INSERT INTO LISTINIPIATTI (CODICELISTINO, CODICEPIATTO, PREZZO) VALUES (3, 104, 1.20)");
        sql("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, INDIRIZZO, CAP, CITTA, PROVINCIA, TELEFONO, CELLULARE) "
            "VALUES (40, 'Rossi', 'Anna', 'Via Po 3', '10100', 'Torino', 'TO', '011222', '333444')");
    }

    // A table booking of table 2 from start to end (today), with a reservation id.
    void prenotazione(int persone, int adulti, int ridotti, const QString& inizio = QStringLiteral("08:00:00"),
                      const QString& fine = QStringLiteral("23:00:00"))
    {
        sql(QStringLiteral("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, CODCLI, PERSONE, ADULTI, RIDOTTI, IDPRZTLR, EXTERNALID, "
                           "DATAINIZIO, DATAFINE) VALUES (60, 3, ' ', 40, %1, %2, %3, 555, 'TF-9', "
                           "TIMESTAMP '2024-06-10 %4', TIMESTAMP '2024-06-10 %5')")
                .arg(persone)
                .arg(adulti)
                .arg(ridotti)
                .arg(inizio, fine));
        sql("INSERT INTO PRZRISTTAV (CODPRE, TAVOLO) VALUES (60, 2)");
    }

    QString righe()
    {
        return testo("SELECT LIST(PIATTO || 'x' || CAST(QUANT AS INTEGER) || '@' || PREZZO || ' ' || DESCRIZIONE || ' t' || TIPOSTAMPA || "
                     "' s' || SEQ || ' r' || IDPRZTLR, '; ') FROM (SELECT * FROM MOVTAV WHERE TAVOLO = 2 ORDER BY ID)");
    }

    const Impostazioni coperti{{QStringLiteral("R_CodCoperto"), QStringLiteral("100")},
                               {QStringLiteral("R_CopertoColazione"), QStringLiteral("101")},
                               {QStringLiteral("R_CopertoPranzo"), QStringLiteral("102")},
                               {QStringLiteral("R_CopertoCena"), QStringLiteral("103")},
                               {QStringLiteral("HR_Tablora_CopertoRidotto"), QStringLiteral("104")}};
};

TEST_F(OpeningTest, AFreeTableStartsASessionThatAReopeningKeeps)
{
    orologio(QStringLiteral("2024-06-10 12:34:56"));
    sql("UPDATE TAVOLI SET NOTEMAPPA = 'vecchia' WHERE CODICE = 1");
    auto dm = modulo();
    int tavolo = 1;
    esegui(*dm, [&] { dm->apri_tavolo(tavolo, 0, 3, 0, false, true, QStringLiteral("Pager nr. 4")); });
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ || ' ' || CCORRENTE || ' ' || LCORRENTE || ' ' || PROGR || AVANZSEQ || PROGRSEQ || STATO "
                    "|| ' ' || POSTAZIONE || ' ' || NOTEMAPPA || ' ' || LOCKEDBY FROM TAVOLI WHERE CODICE = 1"),
              QStringLiteral("12:34:56.0000 7 3 1000 CASSA1 Pager nr. 4 alice"));
    const QString sessione = testo("SELECT SESSIONUNIQUEID FROM TAVOLI WHERE CODICE = 1");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(sessione)
                    .hasMatch())
        << sessione.toStdString();
    EXPECT_EQ(dm->TavoloCorrente(), 1);
    EXPECT_EQ(dm->IntestazioneComanda().FDescrizioneTavolo, QStringLiteral("T1"));
    EXPECT_EQ(dm->IntestazioneComanda().FIdTavolo, QStringLiteral("1"));
    // The table-bookings window records its booking on the table just opened.
    esegui(*dm, [&] { dm->imposta_prenotaz_tavolo(1, 60); });
    EXPECT_EQ(valore("SELECT IDPRENOTAZ FROM TAVOLI WHERE CODICE = 1").toInt(), 60);

    // Unlocked and taken by another user later: the session stays, only the lock changes.
    esegui(*dm, [&] { dm->sblocca_tavolo(1); });
    sql("UPDATE TAVOLI SET PROGR = 4 WHERE CODICE = 1");
    orologio(QStringLiteral("2024-06-10 13:00:00"));
    auto altro = modulo(QStringLiteral("bob"));
    tavolo = 1;
    esegui(*altro, [&] { altro->apri_tavolo(tavolo, 9, 5, 0, false, true, {}); });
    EXPECT_EQ(testo("SELECT ORAOCCUPAZ || ' ' || CCORRENTE || ' ' || LCORRENTE || ' ' || PROGR || ' ' || NOTEMAPPA || ' ' || "
                    "LOCKEDBY || ' ' || SESSIONUNIQUEID FROM TAVOLI WHERE CODICE = 1"),
              QStringLiteral("12:34:56.0000 7 3 4 Pager nr. 4 bob ") + sessione);
}

TEST_F(OpeningTest, AFailedOperationLeavesNeitherLockNorSession)
{
    auto dm = modulo();
    int tavolo = 1;
    EXPECT_EQ(errore(*dm, [&] {
                  dm->apri_tavolo(tavolo, 0, 3, 0, false, true, {});
                  throw Exception(QStringLiteral("guasto"));
              }),
              QStringLiteral("guasto"));
    EXPECT_EQ(testo("SELECT COALESCE(LOCKEDBY, '-') || COALESCE(ORAOCCUPAZ, '-') FROM TAVOLI WHERE CODICE = 1"), QStringLiteral("--"));
}

struct CasoFascia
{
    const char* ora;
    bool tutteLeFasce;
    const char* righe;
};

class FasciaCopertoTest : public OpeningTest, public ::testing::WithParamInterface<CasoFascia>
{
};

// A full cover always costs what the general cover dish costs in the table's list.
TEST_P(FasciaCopertoTest, TheCoverDishFollowsTheTimeOfDay)
{
    Impostazioni p = coperti;
    if (!GetParam().tutteLeFasce)
        p.erase(QStringLiteral("R_CopertoCena"));
    impostazioni({}, p);
    orologio(QStringLiteral("2024-06-10 ") + QString::fromUtf8(GetParam().ora));
    prenotazione(2, 0, 0, QStringLiteral("00:00:00"));
    auto dm = modulo();
    apri(*dm, 2);
    EXPECT_EQ(righe(), QString::fromUtf8(GetParam().righe));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FasciaCopertoTest,
    ::testing::Values(CasoFascia{"05:00:00", true, "103x2@2.50 Coperto 103 t1 s0 r555"},
                      CasoFascia{"06:00:00", true, "101x2@2.50 Coperto 101 t1 s0 r555"},
                      CasoFascia{"10:59:59", true, "101x2@2.50 Coperto 101 t1 s0 r555"},
                      CasoFascia{"11:00:00", true, "102x2@2.50 Coperto 102 t1 s0 r555"},
                      CasoFascia{"17:59:59", true, "102x2@2.50 Coperto 102 t1 s0 r555"},
                      CasoFascia{"18:00:00", true, "103x2@2.50 Coperto 103 t1 s0 r555"},
                      CasoFascia{"10:59:59", false, "100x2@2.50 Coperto 100 t1 s0 r555"}));

struct CasoRidotti
{
    int persone, adulti, ridotti;
    const char* righe;
};

class CopertiRidottiTest : public OpeningTest, public ::testing::WithParamInterface<CasoRidotti>
{
};

TEST_P(CopertiRidottiTest, ReducedCoversGetALineOfTheirOwnOnlyWhenTheyAddUp)
{
    impostazioni({}, coperti);
    orologio(QStringLiteral("2024-06-10 20:00:00"));
    prenotazione(GetParam().persone, GetParam().adulti, GetParam().ridotti);
    sql("INSERT INTO PRZRISTMOV (CODPRE, PIATTO, DESCRIZIONE, QUANT, PREZZO) VALUES (60, 20, 'Tiramisù', 2, 4.50)");
    auto dm = modulo();
    apri(*dm, 2);
    EXPECT_EQ(righe(), QString::fromUtf8(GetParam().righe));
    // The booking's customer and outside ids went onto the table.
    EXPECT_EQ(testo("SELECT IDCLIENTE || ' ' || IDPRZTLR || ' ' || EXTERNALID FROM TAVOLI WHERE CODICE = 2"),
              QStringLiteral("40 555 TF-9"));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CopertiRidottiTest,
    ::testing::Values(CasoRidotti{5, 3, 2, "104x2@1.20 Coperto 104 t1 s0 r555; 103x3@2.50 Coperto 103 t1 s0 r555; "
                                           "20x2@4.50 Tiramisù t1 s0 r555"},
                      CasoRidotti{5, 3, 1, "103x5@2.50 Coperto 103 t1 s0 r555; 20x2@4.50 Tiramisù t1 s0 r555"},
                      CasoRidotti{0, 0, 0, "20x2@4.50 Tiramisù t1 s0 r555"}));

TEST_F(OpeningTest, ABookingPostsNothingIntoATableThatHasLinesOrIsNotDueYet)
{
    impostazioni({}, coperti);
    orologio(QStringLiteral("2024-06-10 20:00:00"));
    prenotazione(2, 0, 0);
    sql("INSERT INTO MOVTAV (TAVOLO, PIATTO, QUANT, PREZZO, DESCRIZIONE) VALUES (2, 20, 1, 4.50, 'Tiramisù')");
    auto dm = modulo();
    apri(*dm, 2);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV WHERE TAVOLO = 2").toInt(), 1);
    EXPECT_EQ(testo("SELECT IDPRZTLR FROM TAVOLI WHERE CODICE = 2"), QStringLiteral("555"));

    // Starting in 15 minutes: due only with the table-booking service, 20 minutes ahead.
    sql("DELETE FROM MOVTAV");
    sql("UPDATE PRZRIST SET DATAINIZIO = TIMESTAMP '2024-06-10 20:15:00'");
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL, ORAOCCUPAZ = NULL, IDPRZTLR = NULL, IDCLIENTE = NULL, EXTERNALID = NULL");
    apri(*dm, 2);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV").toInt(), 0);
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL, ORAOCCUPAZ = NULL");
    impostazioni({{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}}, coperti);
    apri(*dm, 2);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV").toInt(), 1);

    // An immediate-bill table never links a booking.
    sql("DELETE FROM MOVTAV");
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL, ORAOCCUPAZ = NULL, IDPRZTLR = NULL");
    impostazioni({}, {{QStringLiteral("R_TavContoImmed"), QStringLiteral("2")}, {QStringLiteral("R_CodCoperto"), QStringLiteral("100")}});
    apri(*dm, 2);
    EXPECT_EQ(testo("SELECT COALESCE(IDPRZTLR, 0) FROM TAVOLI WHERE CODICE = 2"), QStringLiteral("0"));
}

// A table freed without "R_LiberaTavolo" keeps its reservation; taking it again ends it.
TEST_F(OpeningTest, TakingAMarkedTableEndsItsPreviousReservation)
{
    impostazioni({{QStringLiteral("HR_Tablora_Attivo"), QStringLiteral("si")}}, {{QStringLiteral("R_LiberaTavolo"), QStringLiteral("no")}});
    orologio(QStringLiteral("2024-06-10 21:30:00"));
    prenotazione(2, 0, 0);
    sql("UPDATE TAVOLI SET LCORRENTE = -1, IDPRZTLR = 555, EXTERNALID = 'TF-9' WHERE CODICE = 2");
    auto dm = modulo();
    apri(*dm, 2);
    EXPECT_EQ(testo("SELECT COALESCE(IDPRZTLR, 0) || ' ' || COALESCE(EXTERNALID, '-') || ' ' || LCORRENTE FROM TAVOLI WHERE CODICE = 2"),
              QStringLiteral("0 - 3"));
    EXPECT_EQ(testo("SELECT DATAFINE FROM PRZRIST WHERE CODICE = 60"), QStringLiteral("10/06/2024 21:30:00"));
    EXPECT_EQ(valore("SELECT COUNT(*) FROM MOVTAV").toInt(), 0);
}

TEST_F(OpeningTest, ATakeAwayTicketHeaderCarriesTheCustomerAndThePager)
{
    impostazioni({{QStringLiteral("R_AsportoNumPager"), QStringLiteral("si")}}, {});
    sql("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (-5, 'Asporto 5')");
    sql("INSERT INTO PRZRIST (CODICE, TIPO, PENDING, CODCLI, TMPTAVOLO, NOTE, TOTPIATTI, INDIRIZZO, CITTA, CAP, DATAFINE) "
        "VALUES (70, 1, ' ', 40, -5, 'Citofono rotto Pager nr. 12', 3, 'Via Roma 1', 'Pisa', '56100', TIMESTAMP '2024-06-10 20:30:00')");
    auto dm = modulo();
    apri(*dm, -5);
    TIntestazioneComanda h = dm->IntestazioneComanda();
    EXPECT_EQ(h.FDescrizioneTavolo, QStringLiteral("(D)  Rossi Anna\r\nVia Roma 1\r\n56100  Pisa  \r\n011222   333444\r\n"));
    EXPECT_EQ(h.FIndirizzo, QStringLiteral("Via Roma 1 56100  Pisa"));
    EXPECT_EQ(h.FNoteAsporto, QStringLiteral("Citofono rotto"));
    EXPECT_EQ(h.FPager, 12);
    EXPECT_EQ(h.FCodiceAsporto, 70);
    EXPECT_EQ(h.FTipoAsporto, 1);
    EXPECT_EQ(h.FQuantitaTotale, QStringLiteral("3"));
    EXPECT_EQ(h.FNominativo, QStringLiteral("Rossi Anna"));

    // Without an address of its own the customer's is used; without the pager setting the
    // note stays whole.
    impostazioni({}, {});
    sql("UPDATE PRZRIST SET TIPO = 0, INDIRIZZO = NULL, CITTA = NULL");
    sql("UPDATE TAVOLI SET LOCKEDBY = NULL");
    apri(*dm, -5);
    h = dm->IntestazioneComanda();
    EXPECT_EQ(h.FDescrizioneTavolo, QStringLiteral("(P)  Rossi Anna\r\nVia Po 3\r\n10100  Torino  TO\r\n011222   333444\r\n"));
    EXPECT_EQ(h.FNoteAsporto, QStringLiteral("Citofono rotto Pager nr. 12"));
    EXPECT_EQ(h.FPager, 0);
}

TEST(SeparaNotaPager, SplitsTheNoteAtThePagerMarker)
{
    const struct
    {
        const char* nota;
        bool trovato;
        const char* testo;
        int pager;
    } casi[] = {
        {"Citofono rotto Pager nr. 12", true, "Citofono rotto", 12},
        {"Pager nr.7", true, "", 7},
        {"  senza cipolla  Pager nr. x", true, "senza cipolla", 0},
        {"nessun pager", false, "", 0},
    };
    for (const auto& c : casi) {
        QString nota;
        int pager = 0;
        EXPECT_EQ(SeparaNotaPager(QString::fromUtf8(c.nota), nota, pager), c.trovato) << c.nota;
        EXPECT_EQ(nota, QString::fromUtf8(c.testo)) << c.nota;
        EXPECT_EQ(pager, c.pager) << c.nota;
    }
}

} // namespace
