// Who pays a charge (the agency code of every charge), extras added to a folio, and the
// tourist tax charged to the agency at check-out.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "hotel/frontoffice/operations/agenziaaddebito.h"
#include "hotel/frontoffice/operations/agenziaextra.h"
#include "hotel/frontoffice/operations/tassaagenzia.h"
#include "postingfixture.h"
#include <QDateTime>
#include <gtest/gtest.h>

using namespace variz;

namespace {

class PostingAgenziaTest : public test::PostingFixture
{
protected:
    void SetUp() override
    {
        test::PostingFixture::SetUp();
        exec("INSERT INTO DESCLIST (CODICE, DESCRIZIONE, OBSOLETO, ORDINE, DIFFERENZAIMPORTO, DIFFERENZAPERCENTUALE, "
             "FULLCREDIT5, FULLCREDIT6) VALUES (3, 'Base', 0, 1, 0, 0, 'S', 'N')");
        exec("INSERT INTO LSE (CODICE, VOCEADD, DESCRIZIONE, PREZZO, IDSUBVOC, IDCENTRORICAVO) VALUES (7, 5, 'Minibar', 3, NULL, 4)");
        exec("UPDATE PRENOTAZ SET AGENZIA = 9, TIPOCREDITO = 1, LISTINO = 3, IDSEGMERCATO = 2 WHERE CODICE = 100");
    }
    void TearDown() override
    {
        ProgramClock::setMachineClock({});
        test::PostingFixture::TearDown();
    }
    void at(const QDateTime& moment)
    {
        ProgramClock::setMachineClock([moment] { return moment; });
    }
    QStringList addebito(int id)
    {
        return rows(QStringLiteral("SELECT DATA, SUBSTRING(CAST(ORA AS VARCHAR(13)) FROM 1 FOR 8), CODVOCE, CODEXTRA, QUANT, IMPORTO, NOTE, CODCAM, CODAG, "
                                   "IDSEGMERCATO, TCODE, IDCENTRORICAVO, UTENTE FROM ADDEBITI WHERE ID = %1").arg(id));
    }
};

struct CodAgCase
{
    int tipoCredito, codLis, codVoce, codAg, atteso;
};

TEST_F(PostingAgenziaTest, TheAgencyOfAChargeFollowsTheCreditKindAndThePriceList)
{
    const CodAgCase cases[] = {
        {1, 3, 1, 9, 9},    // heading 1 always goes to the agency under half credit
        {1, 99, 1, 9, 9},   // whatever the price list
        {1, 3, 5, 9, 9},    // a full-credit heading
        {1, 3, 6, 9, 0},    // marked otherwise
        {1, 3, 7, 9, 0},    // not marked
        {1, 99, 5, 9, 0},   // a price list that does not exist
        {2, 3, 6, 9, 9},    // full credit: everything
        {0, 3, 1, 9, 0},    // no credit: nothing
        {3, 3, 1, 9, 0},    // an unknown kind counts as none
        {2, 3, 1, 0, 0},    // no agency
        {1, 3, 5, 0, 0},
    };
    for (const CodAgCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tipoCredito << "/" << c.codLis << "/" << c.codVoce << "/" << c.codAg);
        EXPECT_EQ(get_codag_addebito(*company, c.tipoCredito, c.codLis, c.codVoce, c.codAg), c.atteso);
    }
    // A heading without a full-credit column is a database error, not a silent answer.
    EXPECT_THROW(check_voce_fullcredit(*company, 3, 15), EDatabaseError);
}

TEST_F(PostingAgenziaTest, AnExtraIsChargedWithItsAgencyAmountCardAndReservationData)
{
    TImpostazioniExtra imp;
    imp.regole.utente = QStringLiteral("MARIO");
    imp.centriRicavo = true;
    at(QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
    struct Case
    {
        double quant;
        Currency prezzo;
        int64_t tcode;
        const char* note;
        QString atteso;
    } cases[] = {
        {0.5, Currency::fromRaw(123456), 0, "Minibar", "02/03/2026|10:30:00|5|7|0.5|6.17|Minibar|12|9|2|-|4|MARIO"},
        {1, Currency::fromUnits(3), -1, "Una nota di trenta caratteri!!", "02/03/2026|10:30:00|5|7|1|3|Una nota di trenta|12|9|2|-|4|MARIO"},
        {2, Currency::fromUnits(3), -2, "", "02/03/2026|10:30:00|5|7|2|6||12|9|2|-2|4|MARIO"},
        {1, Currency::fromUnits(3), 7, "", "02/03/2026|10:30:00|5|7|1|3||12|9|2|7|4|MARIO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atteso.toStdString());
        const int id = aggiungi_extra(*dm, imp, 100, 12, 7, c.quant, c.prezzo, QString::fromUtf8(c.note), c.tcode);
        EXPECT_EQ(addebito(id), QStringList{c.atteso});
    }
    EXPECT_THROW(aggiungi_extra(*dm, imp, 100, 12, 99, 1, Currency::fromUnits(1), {}, 0), Exception);
}

TEST(ImportoExtraTest, KeepsFourDecimalsAndTiesToTheEvenDigit)
{
    const struct
    {
        Currency prezzo;
        double quant;
        Currency atteso;
    } cases[] = {
        {Currency::fromRaw(123456), 0.5, Currency::fromRaw(61728)},
        {Currency::fromRaw(1), 0.5, Currency::fromRaw(0)},   // 0.00005 -> 0.0000
        {Currency::fromRaw(3), 0.5, Currency::fromRaw(2)},   // 0.00015 -> 0.0002
        {Currency::fromRaw(25), 0.1, Currency::fromRaw(2)},  // 0.00025 -> 0.0002
        {Currency::fromRaw(-3), 0.5, Currency::fromRaw(-2)},
        {Currency::fromRaw(3), -0.5, Currency::fromRaw(-2)},
        {Currency::fromUnits(3), 0, Currency()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prezzo.toString().toStdString() << " x " << c.quant);
        EXPECT_EQ(ImportoExtra(c.prezzo, c.quant), c.atteso);
    }
}

TEST_F(PostingAgenziaTest, BeforeTheLimitHourAnExtraGoesToThePreviousDayWhileItIsOpen)
{
    TImpostazioniExtra imp;
    imp.regAddGiornoPrec = true;
    imp.limiteOraGiornoPrec = 0.25;
    exec("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES ('2026-03-01', ' ')");
    exec("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES ('2026-03-02', 'S')");
    const struct
    {
        QDateTime adesso;
        QString atteso; // DATA|ORA|NOTE
    } cases[] = {
        {QDateTime(QDate(2026, 3, 2), QTime(5, 59)), "01/03/2026|23:59:59|05:59:00 Minibar"},
        {QDateTime(QDate(2026, 3, 2), QTime(6, 0)), "02/03/2026|06:00:00|Minibar"},
        {QDateTime(QDate(2026, 3, 3), QTime(5, 0)), "03/03/2026|05:00:00|Minibar"}, // the 2nd is closed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atteso.toStdString());
        at(c.adesso);
        const int id = aggiungi_extra(*dm, imp, 100, 12, 7, 1, Currency::fromUnits(3), QStringLiteral("Minibar"), 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT DATA, SUBSTRING(CAST(ORA AS VARCHAR(13)) FROM 1 FOR 8), NOTE FROM ADDEBITI WHERE ID = %1").arg(id)), QStringList{c.atteso});
    }
    // The time and a blank come first; the note keeps what fits.
    at(QDateTime(QDate(2026, 3, 2), QTime(5, 0)));
    const int id = aggiungi_extra(*dm, imp, 100, 12, 7, 1, Currency::fromUnits(3), QStringLiteral("Acqua minerale frizzante"), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT NOTE FROM ADDEBITI WHERE ID = %1").arg(id)), QStringList{"05:00:00 Acqua min"});
}

TEST_F(PostingAgenziaTest, TheAgencysTouristTaxIsOneChargeOfTheTaxExtra)
{
    const TTassaPosting::VoceTassa voce{6, -1, 3};
    const TPostingScrittura::Regole regole{QStringLiteral("MARIO"), -1};
    const struct
    {
        int agenzia;
        int camera;
        QString atteso; // CODAG|CODPRE|CODVOCE|IDSUBVOC|IDCENTRORICAVO|IMPORTO|QUANT|CODCAM|NOTE|CODEXTRA
    } cases[] = {
        {9, 12, "9|100|6|-|3|12.5|1|12|Tassa Sogg.Carico|50"},
        {0, -1, "0|100|6|-|3|12.5|1|-1|Tassa Sogg.Carico|50"},
        {-3, 12, "0|100|6|-|3|12.5|1|12|Tassa Sogg.Carico|50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atteso.toStdString());
        exec("DELETE FROM ADDEBITI");
        AddebitaTassaSoggiornoAgenzia(*dm, regole, voce, 50, 100, c.agenzia, c.camera, Currency::fromRaw(125000));
        EXPECT_EQ(rows(QStringLiteral("SELECT CODAG, CODPRE, CODVOCE, IDSUBVOC, IDCENTRORICAVO, IMPORTO, QUANT, CODCAM, "
                                      "NOTE, CODEXTRA FROM ADDEBITI")),
                  QStringList{c.atteso});
    }
    // Without the tax extra's heading nothing is written and the error names it.
    exec("DELETE FROM ADDEBITI");
    try {
        AddebitaTassaSoggiornoAgenzia(*dm, regole, TTassaPosting::VoceTassa{}, 50, 100, 9, 12, Currency::fromUnits(1));
        ADD_FAILURE() << "a charge without heading was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Voce di addebito della tassa di soggiorno non impostata."));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ADDEBITI")), QStringList{"0"});
}

} // namespace
