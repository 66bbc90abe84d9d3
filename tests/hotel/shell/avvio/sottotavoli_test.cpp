// The restaurant sub-tables made at start-up: names, the count that decides, codes from the
// generator, and the stop at the code limit.
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/avvio/sottotavoli.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class SottoTavoliTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetPromptService(&prompts);
        m_log = SetWriteLogHook([this](const QString& text, bool) { log << text; });
    }
    void TearDown() override
    {
        RemoveWriteLogHook(m_log);
        SetPromptService(nullptr);
        CompanyDbFixture::TearDown();
    }

    void table(int codice, const Variant& posizione, const Variant& principale = Variant::null(),
               const QString& temp = QStringLiteral(" "))
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, TAVPRINCCONTOSEP, TAVTEMP, IDCAMERIERE) "
                                           "VALUES (:C, :P, :M, :T, 4)"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("P"), posizione}, {QStringLiteral("M"), principale},
                     {QStringLiteral("T"), temp}}, -1);
    }

    // The names of the sub-tables of a main table, by code.
    QStringList subTables(int principale)
    {
        QStringList out;
        Cursor c(conn(), QStringLiteral("SELECT POSIZIONE, IDCAMERIERE FROM TAVOLI WHERE TAVPRINCCONTOSEP = :M ORDER BY CODICE"));
        c.setParam(QStringLiteral("M"), principale);
        for (c.open(); !c.eof(); c.next()) {
            EXPECT_EQ(c.field(1).toInt(), 4) << "the main table's waiter";
            out << c.field(0).toString();
        }
        return out;
    }

    ScriptedPromptService prompts;
    QStringList log;

private:
    std::uint64_t m_log = 0;
};

struct Case
{
    const char* name;
    int suffisso;
    QStringList esistenti;
    QStringList attesi;
};

class SottoTavoliNomi : public SottoTavoliTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SottoTavoliNomi, MakesTheMissingSubTablesOfEachMainTable)
{
    table(12, QStringLiteral("12"));
    int codice = 100;
    for (const QString& n : GetParam().esistenti)
        table(++codice, n, 12);
    bool ok = false;
    TSottoTavoli(conn(), 3, GetParam().suffisso).Genera(&ok);
    EXPECT_TRUE(ok);
    QStringList attesi = GetParam().esistenti + GetParam().attesi;
    EXPECT_EQ(subTables(12), attesi) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SottoTavoliNomi,
    ::testing::Values(Case{"from 0", 0, {}, {"12.0", "12.1", "12.2"}},
                      Case{"from 1 with the suffix setting", 1, {}, {"12.1", "12.2", "12.3"}},
                      Case{"only the missing name", 0, {"12.0", "12.2"}, {"12.1"}},
                      Case{"the count decides, not the names", 0, {"A", "B", "C"}, {}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SottoTavoliTest, UnnamedTablesUseTheirCodeAndTemporaryOrZeroTablesGetNothing)
{
    table(7, Variant::null());
    table(0, QStringLiteral("banco"));
    table(9, QStringLiteral("T9"), Variant::null(), QStringLiteral("S"));
    TSottoTavoli(conn(), 2, 0).Genera();
    EXPECT_EQ(subTables(7), (QStringList{QStringLiteral("7.0"), QStringLiteral("7.1")}));
    EXPECT_TRUE(subTables(0).isEmpty());
    EXPECT_TRUE(subTables(9).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Avvio generazione sotto-tavoli per il tavolo 7 ")));
}

TEST_F(SottoTavoliTest, NewCodesAreAboveEveryCodeInUse)
{
    table(12, QStringLiteral("12"));
    table(500, QStringLiteral("altro"), 12);
    TSottoTavoli(conn(), 2, 0).Genera();
    const int min = SQLValueConn(conn(), QStringLiteral("SELECT MIN(CODICE) FROM TAVOLI WHERE POSIZIONE STARTING WITH '12.'")).toInt();
    EXPECT_GT(min, 500);
}

TEST_F(SottoTavoliTest, TheCodeLimitStopsTheJobWithItsLogLineAndAWarning)
{
    table(1, QStringLiteral("1"));
    table(32767, QStringLiteral("ultimo"));
    bool ok = true;
    EXPECT_EQ(TSottoTavoli(conn(), 2, 0).Genera(&ok), 0);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(log.filter(QStringLiteral("Errore generazione sotto-tavolo 32768 1.0 per il tavolo 1 1: ")).isEmpty()) << log.join(u'\n').toStdString();
    EXPECT_TRUE(prompts.messages().contains(QStringLiteral("Attenzione: \r\n\r\nErrore durante la generazione dei sotto-tavoli")));
    EXPECT_TRUE(subTables(32767).isEmpty());
}

} // namespace
