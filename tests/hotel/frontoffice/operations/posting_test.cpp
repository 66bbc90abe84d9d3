// The nightly posting: the exact rows of a stay, what a second run and an advance bill do,
// packages and automatic extras, closed bills, failures, and the settings that change a day.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/memorydataset.h"
#include "postingfixture.h"
#include <gtest/gtest.h>

using namespace variz;
using variz::test::Marzo;

namespace {

const QString kAddebiti = QStringLiteral(
    "SELECT CODPRE, DATA, TRATT, CODVOCE, CODEXTRA, QUANT, IMPORTO, CODCAM, CODAG, NOTE, PAX, CODICELISTINO, "
    "ID_PRODOTTO, DATAFINEPACCHETTO, UTENTE FROM ADDEBITI ORDER BY CODPRE, DATA, ID");

class PostingTest : public test::PostingFixture
{
};

TEST_F(PostingTest, AStayFromTheFirstToTheFifthIsChargedUpToTheWorkingDateOnceAndTheLockIsFreed)
{
    const auto esito = posta(Marzo(3));
    EXPECT_EQ(esito.addebiti, 3);
    const QStringList addebiti = {
        "100|01/03/2026|MP|1|-|1|80|12|0|Retta MEZ 2 pax|2|3|901|-|TEST",
        "100|02/03/2026|MP|1|-|1|80|12|0|Retta MEZ 2 pax|2|3|901|-|TEST",
        "100|03/03/2026|MP|1|-|1|80|12|0|Retta MEZ 2 pax|2|3|901|-|TEST",
    };
    EXPECT_EQ(rows(kAddebiti), addebiti);
    // Each charge has its history row, with the occupants of the rate line.
    EXPECT_EQ(rows(QStringLiteral("SELECT S.DATA, S.IMPORTO, S.CODPRE FROM STOADDEB S JOIN ADDEBITI A "
                                  "ON A.ID = S.CODICE_ADDEBITO ORDER BY S.DATA")),
              (QStringList{"01/03/2026|80|100", "02/03/2026|80|100", "03/03/2026|80|100"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT S.DATA, P.NUMPAX, P.IDTIPOPAX, P.SCONTOPERC FROM STOADDEBPAX P "
                                  "JOIN STOADDEB S ON S.CODICE = P.IDSTOADDEB ORDER BY S.DATA")),
              (QStringList{"01/03/2026|2|1|0", "02/03/2026|2|1|0", "03/03/2026|2|1|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DATA, DEFINITIVA, RICEVUTE, ARRIVI FROM TOTGIORN ORDER BY DATA")),
              (QStringList{"01/03/2026||0|0", "02/03/2026||0|0", "03/03/2026||0|0"}));
    EXPECT_EQ(lockRow(), QString());

    // Running again the same day posts nothing.
    EXPECT_EQ(posta(Marzo(3)).addebiti, 0);
    EXPECT_EQ(rows(kAddebiti), addebiti);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM STOADDEB")), QStringList{"3"});
}

TEST_F(PostingTest, TheAdvanceBillOfAReservationGoesUpToTheNightBeforeDepartureAndWritesNothing)
{
    MemoryDataSet conto(QStringLiteral("cdsSimulazione"));
    conto.addField(QStringLiteral("CODPRE"), FieldType::Integer);
    conto.addField(QStringLiteral("DATA"), FieldType::Date);
    conto.addField(QStringLiteral("Tratt"), FieldType::String, 2);
    conto.addField(QStringLiteral("CodVoce"), FieldType::Integer);
    conto.addField(QStringLiteral("Importo"), FieldType::Currency);
    conto.addField(QStringLiteral("Note"), FieldType::String, 18);
    conto.open();
    TAddebitaPensione::Opzioni opz;
    opz.simulazione = &conto;
    opz.codPre = 100;
    EXPECT_EQ(posta(Marzo(3), opz).addebiti, 4);
    QStringList giorni;
    for (conto.first(); !conto.eof(); conto.next())
        giorni << conto[QStringLiteral("DATA")].value().toString() + u'|' + conto[QStringLiteral("Importo")].value().toString()
                      + u'|' + conto[QStringLiteral("Note")].value().toString();
    EXPECT_EQ(giorni, (QStringList{"01/03/2026|80|Retta MEZ 2 pax", "02/03/2026|80|Retta MEZ 2 pax",
                                   "03/03/2026|80|Retta MEZ 2 pax", "04/03/2026|80|Retta MEZ 2 pax"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ADDEBITI")), QStringList{"0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TOTGIORN")), QStringList{"0"});
    // The lock was taken (the row now exists) and released.
    EXPECT_EQ(lockRow(), QString());
}

TEST_F(PostingTest, APackageIsChargedOnceOnItsFirstDayWithItsExtrasForTheRemainingDays)
{
    exec("UPDATE DETTPREN SET PACCHETTO = 'S' WHERE ID = 1000");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO) VALUES (7, 4, 'Parcheggio', 3)");
    exec("INSERT INTO ADDAUTO (CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO) VALUES (100, '2026-03-01', '2026-03-05', 7, 1, 3.5)");
    posta(Marzo(3));
    const QStringList attesi = {
        "100|01/03/2026|MP|1|-|1|80|12|0|Pacch. MEZ 2 pax|2|3|901|05/03/2026|TEST",
        "100|01/03/2026|-|4|7|4|14|12|0|Addebito autom.|-|-|-|-|TEST",
    };
    EXPECT_EQ(rows(kAddebiti), attesi);
    posta(Marzo(4));
    EXPECT_EQ(rows(kAddebiti), attesi);
}

TEST_F(PostingTest, AutomaticExtrasOfAnAgencyStayFollowTheCreditKind)
{
    // Half credit: the room to the agency (heading 1 always), the extra only when the price
    // list marks its heading full credit.
    exec("INSERT INTO DESCLIST (CODICE, DESCRIZIONE, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE, FULLCREDIT4) "
         "VALUES (3, 'Base', 0, 1, 0, 0, 'S')");
    exec("UPDATE PRENOTAZ SET AGENZIA = 7, TIPOCREDITO = 1, LISTINO = 3, IDCANALEVENDITA = 2 WHERE CODICE = 100");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO) VALUES (7, 4, 'Parcheggio', 3)");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO) VALUES (8, 5, 'Giornale', 1)");
    exec("INSERT INTO ADDAUTO (CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO) VALUES (100, '2026-03-01', '2026-03-05', 7, 2, 1.25)");
    exec("INSERT INTO ADDAUTO (CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO) VALUES (100, '2026-03-01', '2026-03-05', 8, 1, 1)");
    posta(Marzo(1));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODVOCE, CODEXTRA, QUANT, IMPORTO, CODAG, IDCANALEVENDITA FROM ADDEBITI ORDER BY ID")),
              (QStringList{"1|-|1|80|7|2", "4|7|2|2.5|7|2", "5|8|1|1|0|2"}));
}

TEST_F(PostingTest, AChargedExtraTakesItsArticleOutOfTheWorkstationsWarehouse)
{
    exec("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, UNMIS, IDCATMERC) VALUES ('GIO', 'Giornale', 'nr', 4)");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, CODMAG) VALUES (8, 5, 'Giornale', 1, 'GIO')");
    exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO) VALUES (9, 5, 'Parcheggio', 3)");
    exec("INSERT INTO ADDAUTO (CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO) VALUES (100, '2026-03-01', '2026-03-05', 8, 3, 2.5)");
    exec("INSERT INTO ADDAUTO (CODPRE, DAL, AL, CODEXTRA, QUANT, PREZZO) VALUES (100, '2026-03-01', '2026-03-05', 9, 1, 3)");
    imp.magazzinoScarico = 2;
    posta(Marzo(2));
    // Each day three newspapers for 7.50; the parking space has no article.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODART, TIPO, DATA, QUANT, PREZZO, TOTALE, CODCF, DAMAGAZZINO FROM MOVMAG ORDER BY DATA")),
              (QStringList{"GIO|1|01/03/2026|-3|2.5|-7.5|4|2", "GIO|1|02/03/2026|-3|2.5|-7.5|4|2"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT IDMAGAZZINO, IDARTICOLO, TOTSCARICHI, VALSCARICHI FROM PROGRMAG")),
              QStringList{"2|GIO|6|15"});

    // Without an unload warehouse nothing leaves the stock.
    exec("DELETE FROM ADDEBITI");
    imp.magazzinoScarico = -1;
    posta(Marzo(2));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM MOVMAG")), QStringList{"2"});
}

TEST_F(PostingTest, AClosedBillOrAnEmptyBoardGetsNothing)
{
    for (const QString& change : {QStringLiteral("UPDATE PRENOTAZ SET CONTOSTAMPATO = 'S'"),
                                  QStringLiteral("UPDATE PRENOTAZ SET STATOCONTO = 1"),
                                  QStringLiteral("UPDATE DETTPREN SET TRATT = ''")}) {
        SCOPED_TRACE(change.toStdString());
        exec(change);
        EXPECT_EQ(posta(Marzo(3)).addebiti, 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ADDEBITI")), QStringList{"0"});
        exec("UPDATE PRENOTAZ SET CONTOSTAMPATO = ' ', STATOCONTO = 0");
        exec("UPDATE DETTPREN SET TRATT = 'MP'");
    }
}

struct GiornoCase
{
    const char* name;
    bool addebitoZero;
    bool ultimaChiusura;
    const char* setup;
    int oggi;
    QStringList attesi; // DATA|IMPORTO
};

class PostingDaysTest : public test::PostingFixture, public ::testing::WithParamInterface<GiornoCase>
{
};

TEST_P(PostingDaysTest, ChargesTheExpectedDays)
{
    const GiornoCase& c = GetParam();
    imp.addebitoZeroAbilitato = c.addebitoZero;
    imp.calcRettaUltimaChius = c.ultimaChiusura;
    if (*c.setup)
        exec(c.setup);
    posta(Marzo(c.oggi));
    EXPECT_EQ(rows(QStringLiteral("SELECT DATA, IMPORTO FROM ADDEBITI ORDER BY DATA")), c.attesi);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PostingDaysTest,
    ::testing::Values(
        GiornoCase{"NoPersonsChargeZeroWhenAllowed", true, false, "UPDATE DETTPREN SET ADULTI1 = 0", 1, {"01/03/2026|0"}},
        GiornoCase{"NoPersonsChargeTheRateWhenNotAllowed", false, false, "UPDATE DETTPREN SET ADULTI1 = 0", 1,
                   {"01/03/2026|80"}},
        GiornoCase{"RoomOnlyIsChargedEvenWithoutPersons", true, false, "UPDATE DETTPREN SET ADULTI1 = 0, TRATT = 'AP'", 1,
                   {"01/03/2026|80"}},
        GiornoCase{"WithoutDefinitiveClosingOnlyToday", false, true, "", 3, {"03/03/2026|80"}},
        GiornoCase{"FromTheDayAfterTheLastDefinitiveClosing", false, true,
                   "INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES ('2026-03-01', 'S')", 3,
                   {"02/03/2026|80", "03/03/2026|80"}},
        GiornoCase{"AStayNotInHouseIsNotCharged", false, false, "UPDATE PRENOTAZ SET PRES = ' '", 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PostingTest, AFailureKeepsTheCommittedReservationsRollsBackTheCurrentOneAndFreesTheLock)
{
    prenotazione(101, 1, 5);
    exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, BAMBINI1, RETTA, PACCHETTO, ID_LISTINO) "
         "VALUES (1001, 101, '2026-03-01', '2026-03-05', 'BB', 1, 0, 50, ' ', 3)");
    dm->tbPrenotaz.open();
    dm->tbAddebiti.open();
    DataSet* masterPrenotaz = dm->tbPrenotaz.master();
    DataSet* masterAddebiti = dm->tbAddebiti.master();
    const QStringList campiAddebiti = dm->tbAddebiti.detailFieldNames();

    TAddebitaPensione::Opzioni opz;
    opz.dopoPrenotazione = [](int codPre) {
        if (codPre == 101)
            throw Exception(QStringLiteral("guasto"));
    };
    EXPECT_THROW(posta(Marzo(2), opz), Exception);
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT CODPRE FROM ADDEBITI")), QStringList{"100"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM STOADDEB WHERE CODPRE = 101")), QStringList{"0"});
    EXPECT_EQ(lockRow(), QString());
    EXPECT_EQ(dm->tbPrenotaz.master(), masterPrenotaz);
    EXPECT_EQ(dm->tbAddebiti.master(), masterAddebiti);
    EXPECT_EQ(dm->tbAddebiti.detailFieldNames(), campiAddebiti);

    // The next run posts what the failed one left.
    EXPECT_EQ(posta(Marzo(2)).addebiti, 2);
}

TEST_F(PostingTest, AVisibleRunListsTheAccountsLeftOpen)
{
    prenotazione(101, 1, 2);
    exec("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ADULTI1, RETTA, PACCHETTO) "
         "VALUES (1001, 101, '2026-03-01', '2026-03-02', 'BB', 1, 50, ' ')");
    TAddebitaPensione::Opzioni opz;
    opz.silenzioso = false;
    ScriptedPromptService prompts;
    SetPromptService(&prompts);
    const auto esito = posta(Marzo(3), opz);
    SetPromptService(nullptr);
    EXPECT_EQ(esito.contiAperti, QStringList{"Conto di Rossi Mario con arrivo il 01/03/2026 e partenza il 02/03/2026."});
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(u"Elenco Conti Aperti\nAttenzione. I seguenti conti sono rimasti aperti.\nConto di Rossi Mario"));
}

} // namespace
