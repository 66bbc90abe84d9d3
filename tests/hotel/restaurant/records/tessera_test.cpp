// The card record's rules, the lookup by a read code and the movements of a first load.
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "hotel/restaurant/records/tessera.h"
#include "hotel/settings/schema/schemafixture.h"
#include <functional>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

// A card that passes every check: a private credit card on every day.
TTessera valida()
{
    TTessera t;
    t.tcode = 1234;
    t.tipo = 3;
    t.cognome = QStringLiteral("Rossi");
    t.nome = QStringLiteral("Mario");
    return t;
}

QString errore(TTessera t)
{
    try {
        ControllaTessera(t);
        return {};
    } catch (const Exception& e) {
        return e.message();
    }
}

TEST(TesseraRules, RefuseCardsThatBreakARule)
{
    const TDateTime mezzogiorno = EncodeTime(12, 0, 0);
    const struct
    {
        const char* caso;
        std::function<void(TTessera&)> cambia;
        const char* messaggio;
    } cases[] = {
        {"code 0", [](TTessera& t) { t.tcode = 0; }, "Codice non specificato o non valido!"},
        {"code -1", [](TTessera& t) { t.tcode = -1; }, "Codice non specificato o non valido!"},
        {"no kind", [](TTessera& t) { t.tipo.reset(); }, "Tipo della card non specificato!"},
        {"kind 7", [](TTessera& t) { t.tipo = 7; }, "Tipo della card non specificato!"},
        {"company kind without company", [](TTessera& t) { t.tipo = 2; }, "Azienda non specificata!"},
        {"promotional card giving nothing", [](TTessera& t) { t.tipo = 0; },
         "E' necessario specificare un listino e/o uno sconto e/o abilitare la gestione fidelity per una card di "
         "questo tipo!"},
        {"minimum above maximum",
         [](TTessera& t) {
             t.addebitoMin = Currency::fromUnits(20);
             t.addebitoMax = Currency::fromUnits(10);
         },
         "Addebiti minimo e massimo incongruenti!"},
        {"kind 5 without maximum",
         [](TTessera& t) {
             t.tipo = 5;
             t.codAgenzia = 4;
         },
         "Il tipo di card selezionato richiede l'impostazione di un addebito massimo."},
        {"first window without start", [mezzogiorno](TTessera& t) { t.alle1 = mezzogiorno; },
         "Orario di inizio del primo periodo di validità non specificato!"},
        {"second window without end", [mezzogiorno](TTessera& t) { t.dalle2 = mezzogiorno; },
         "Orario di fine del secondo periodo di validità non specificato!"},
        {"no weekday", [](TTessera& t) { t.giorniValidita = 128; }, "Nessun giorno di validità selezionato!"},
        {"discount above 100", [](TTessera& t) { t.sconto = 100.5; },
         "Percentuale di sconto non valida: deve essere compresa fra 0 e 100!"},
        {"profile with a discount",
         [](TTessera& t) {
             t.idTipoCardFidelity = 1;
             t.sconto = 5;
         },
         "Un profilo fidelity esclude sconto, servizio e gestione punti sulla stessa card!"},
    };
    EXPECT_EQ(errore(valida()), QString());
    for (const auto& c : cases) {
        TTessera t = valida();
        c.cambia(t);
        EXPECT_EQ(errore(t), QString::fromUtf8(c.messaggio)) << c.caso;
    }
}

TEST(TesseraRules, AcceptedCardsAreStoredInUpperCaseWithAVatRateOnlyOnCompanyCredit)
{
    for (const auto& [tipo, keepsRate] : {std::pair{1, true}, std::pair{3, false}}) {
        TTessera t = valida();
        t.tipo = tipo;
        t.codAgenzia = 4;
        t.idAliquotaIva = 2;
        t.addebitoMin = Currency::fromUnits(10);   // only a minimum: no pair to compare
        ControllaTessera(t);
        EXPECT_EQ(t.cognome, QStringLiteral("ROSSI"));
        EXPECT_EQ(t.nome, QStringLiteral("MARIO"));
        EXPECT_EQ(t.idAliquotaIva.has_value(), keepsRate) << tipo;
    }
}

TEST(TesseraRules, CodeTextMustBeANumberOtherThanZeroAndMinusOne)
{
    EXPECT_EQ(CodiceTessera(QStringLiteral(" -2021386931 ")), -2021386931);
    EXPECT_EQ(CodiceTessera(QStringLiteral("9000000000")), 9000000000);
    for (const char* t : {"", "0", "-1", "12a"})
        EXPECT_THROW(CodiceTessera(QString::fromLatin1(t)), Exception) << t;
}

TEST(TesseraRules, CreditLeftFollowsALimitChangeOnlyOnCompanyCreditCards)
{
    const Currency residuo = Currency::fromUnits(30);
    EXPECT_EQ(ResiduoCreditoDopoCambioLimite(1, residuo, Currency::fromUnits(100), Currency::fromUnits(150)),
              Currency::fromUnits(80));
    EXPECT_EQ(ResiduoCreditoDopoCambioLimite(1, residuo, Currency::fromUnits(100), Currency::fromUnits(50)),
              Currency::fromUnits(-20));
    EXPECT_EQ(ResiduoCreditoDopoCambioLimite(3, residuo, Currency::fromUnits(100), Currency::fromUnits(150)), residuo);
}

class TesseraDbTest : public CompanyDbFixture
{
protected:
    void tessera(int64_t tcode, const QString& realtcode)
    {
        Statement st(conn(), QStringLiteral("INSERT INTO TESSERE (TCODE, TIPO, REALTCODE) VALUES (:T, 3, :R)"));
        st.setParam(QStringLiteral("T"), Variant(tcode));
        st.setParam(QStringLiteral("R"), Variant(realtcode));
        st.execute();
    }
};

TEST_F(TesseraDbTest, AReadCodeFindsTheCardByCodeOrByTheReadersOwnNumber)
{
    tessera(100, QStringLiteral("04A1B2C3"));
    tessera(200, QString());
    const struct
    {
        int64_t codice;
        const char* reale;
        std::optional<int64_t> trovata;
    } cases[] = {
        {100, "", 100},
        {999, "04A1B2C3", 100},
        {200, "x", 200},
        {999, "", std::nullopt},            // an empty reader number never matches an empty REALTCODE
        {999, "' OR ''='", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrovaTesseraLetta(conn(), nullptr, c.codice, QString::fromUtf8(c.reale)), c.trovata)
            << c.codice << " " << c.reale;
}

TEST_F(TesseraDbTest, AFirstLoadWritesTheTopUpAndTheBalancingMovement)
{
    tessera(100, QString());
    const TDateTime quando = EncodeDate(2024, 3, 15) + EncodeTime(10, 30, 0);
    ScriviPrimaRicarica(conn(), nullptr, 100, Currency::fromRaw(505000), 900, 901, quando);
    Cursor c(conn(), QStringLiteral("SELECT PIATTO, QUANT, DESCRIZIONE, PREZZO, DATAORA, RIFDOC FROM MOVCARD "
                                    "WHERE TCODE = 100 ORDER BY ID"));
    c.open();
    const struct
    {
        int piatto;
        const char* descrizione;
        int64_t prezzoRaw;
    } attesi[] = {{900, "Ricarica 50,50", 505000}, {901, "Ripareggiamento card/cassa", -505000}};
    for (const auto& a : attesi) {
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(c.field(0).toInt(), a.piatto);
        EXPECT_EQ(c.field(1).toDouble(), 1.0);
        EXPECT_EQ(c.field(2).toString(), QString::fromUtf8(a.descrizione));
        EXPECT_EQ(c.field(3).toCurrency().raw(), a.prezzoRaw);
        EXPECT_DOUBLE_EQ(c.field(4).toDateTime(), quando);
        EXPECT_TRUE(c.field(5).isNull());
        c.next();
    }
    EXPECT_TRUE(c.eof());
}

} // namespace
