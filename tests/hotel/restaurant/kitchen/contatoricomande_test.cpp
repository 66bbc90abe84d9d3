// Kitchen-ticket numbers on a configuration database made by the schema updater: the
// restart at the limit and numbers taken at once by two workstations.
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/kitchen/contatoricomande.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace variz;
using namespace variz::test;

namespace {

class ContatoriComandeTest : public ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        ConfigurationDbFixture::SetUp();
        conn().executeImmediate(QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) "
                                               "VALUES ('AZIENDA', 'R_ProssimaComanda', '98')"));
        conn().executeImmediate(QStringLiteral("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE, PROGRCOMANDE) "
                                               "VALUES (1, 'Cucina', 98)"));
        conn().executeImmediate(QStringLiteral("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE) VALUES (2, 'Bar')"));
    }

    QString stored()
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO = "
                                                   "'R_ProssimaComanda'")).toString();
    }
};

TEST_F(ContatoriComandeTest, CompanyCounterRestartsAfterTheLimitUnlessNumberedPerDestination)
{
    EXPECT_EQ(PrendiNumeroComanda(conn(), QStringLiteral("AZIENDA"), 99, false), 98);
    EXPECT_EQ(PrendiNumeroComanda(conn(), QStringLiteral("AZIENDA"), 99, false), 99);
    EXPECT_EQ(stored(), QStringLiteral("1"));
    EXPECT_EQ(PrendiNumeroComanda(conn(), QStringLiteral("AZIENDA"), 99, false), 1);

    conn().executeImmediate(QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = '99'"));
    EXPECT_EQ(PrendiNumeroComanda(conn(), QStringLiteral("AZIENDA"), 99, true), 99);
    EXPECT_EQ(stored(), QStringLiteral("100"));
    EXPECT_EQ(PrendiNumeroComanda(conn(), QStringLiteral("AZIENDA"), 0, false), 100);

    conn().executeImmediate(QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = 'abc'"));
    EXPECT_EQ(PrendiNumeroComanda(conn(), QStringLiteral("AZIENDA"), 0, false), -1);
    EXPECT_EQ(stored(), QStringLiteral("0"));

    try {
        PrendiNumeroComanda(conn(), QStringLiteral("ALTRA"), 0, false);
        FAIL() << "missing setting row";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Il parametro cercato non è presente nel DB."));
    }
}

TEST_F(ContatoriComandeTest, DestinationCounterRunsOneToTheLimit)
{
    EXPECT_EQ(PrendiNumeroComandaDestinazione(conn(), 1, 99), 99);
    EXPECT_EQ(PrendiNumeroComandaDestinazione(conn(), 1, 99), 1);
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT PROGRCOMANDE FROM DESTINAZIONI WHERE CODICE = 1")).toInt(), 1);
    EXPECT_EQ(PrendiNumeroComandaDestinazione(conn(), 2, 0), 1);
    EXPECT_EQ(PrendiNumeroComandaDestinazione(conn(), 1, 0), 2);
    EXPECT_EQ(PrendiNumeroComandaDestinazione(conn(), 9, 0), 0);
    conn().executeImmediate(QStringLiteral("UPDATE DESTINAZIONI SET PROGRCOMANDE = 150 WHERE CODICE = 1"));
    EXPECT_EQ(PrendiNumeroComandaDestinazione(conn(), 1, 99), 1) << "a lowered limit restarts the count";
}

TEST_F(ContatoriComandeTest, TwoWorkstationsAtOnceNeverShareOrSkipANumber)
{
    conn().executeImmediate(QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = '1'"));
    conn().executeImmediate(QStringLiteral("UPDATE DESTINAZIONI SET PROGRCOMANDE = 0"));
    std::vector<int> company[2], destination[2];
    std::vector<std::string> errors[2];
    auto workstation = [&](int w) {
        try {
            auto c = connectAsProgram();
            for (int i = 0; i < 25; ++i) {
                company[w].push_back(PrendiNumeroComanda(*c, QStringLiteral("AZIENDA"), 0, false));
                destination[w].push_back(PrendiNumeroComandaDestinazione(*c, 1, 0));
            }
        } catch (const std::exception& e) {
            errors[w].push_back(e.what());
        }
    };
    std::thread a(workstation, 0), b(workstation, 1);
    a.join();
    b.join();
    ASSERT_TRUE(errors[0].empty() && errors[1].empty()) << (errors[0].empty() ? errors[1] : errors[0]).front();
    for (auto* numbers : {company, destination}) {
        std::set<int> all(numbers[0].begin(), numbers[0].end());
        all.insert(numbers[1].begin(), numbers[1].end());
        ASSERT_EQ(all.size(), 50u) << "a number was given twice";
        EXPECT_EQ(*all.begin(), 1);
        EXPECT_EQ(*all.rbegin(), 50) << "a number was skipped";
    }
}

} // namespace
