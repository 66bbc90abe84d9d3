#include "common/core/datetime.h"
#include "common/core/formatsettings.h"
#include "hotel/settings/params/paramlist.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QLocale>
#include <gtest/gtest.h>
#include <clocale>

using namespace variz;

namespace {

TParamList listOf(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    TParamList l;
    for (const auto& [k, v] : rows)
        l.Append(QString::fromUtf8(k), QString::fromUtf8(v));
    return l;
}

struct ParseCase
{
    const char* value;
    bool boolean;       // GetBoolParam with default true... read with default false
    int integer;        // default -7
    double number;      // default -1
};

// One value per row, read by every typed getter. Defaults: false, -7, -1.
const ParseCase kCases[] = {
    {"1,5", false, -7, 1.5},
    {"1.5", false, -7, -1},       // a dot that cannot separate thousands is refused
    {"1.234,5", false, -7, 1234.5},
    {"1.500", false, -7, 1500},
    {"abc", false, -7, -1},
    {"12", false, 12, 12},
    {"-3", false, -3, -3},
    {"si", true, -7, -1},
    {"Si", false, -7, -1},
    {"SI", false, -7, -1},
    {"no", false, -7, -1},
    {"", false, -7, -1},          // empty: every default
};

void checkCases()
{
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(c.value);
        const TParamList l = listOf({{"K", c.value}});
        EXPECT_EQ(l.GetBoolParam(QStringLiteral("K"), false), c.boolean);
        EXPECT_EQ(l.GetIntParam(QStringLiteral("K"), -7), c.integer);
        EXPECT_DOUBLE_EQ(l.GetFloatParam(QStringLiteral("K"), -1), c.number);
    }
    const TParamList l = listOf({{"D", "25/12/2023"}, {"T", "14:30"}, {"DT", "25/12/2023 14:30:15"},
                                 {"BadD", "12/25/2023"}, {"BadT", "25:99"}, {"C", "1.234,5678"}});
    EXPECT_DOUBLE_EQ(l.GetDateParam(QStringLiteral("D"), 0), EncodeDate(2023, 12, 25));
    EXPECT_DOUBLE_EQ(l.GetDateParam(QStringLiteral("BadD"), -1), -1);
    EXPECT_NEAR(l.GetTimeParam(QStringLiteral("T"), 0), 14.5 / 24, 1e-9);
    EXPECT_DOUBLE_EQ(l.GetTimeParam(QStringLiteral("BadT"), -1), -1);
    EXPECT_NEAR(l.GetDateTimeParam(QStringLiteral("DT"), 0),
                EncodeDate(2023, 12, 25) + (14 * 3600 + 30 * 60 + 15) / 86400.0, 1e-9);
    EXPECT_EQ(l.GetCurrParam(QStringLiteral("C"), Currency()), StrToCurr(QStringLiteral("1234,5678"), TFormatSettings::Italian()));
}

} // namespace

TEST(ParamListTest, TypedReadsIgnoreTheMachineLocale)
{
    // Two process locales (C numbers with a dot, and a German default locale with a comma):
    // the reads must not change.
    const char* const cLocales[] = {"C", "C.UTF-8"};
    const QLocale::Language qtLocales[] = {QLocale::English, QLocale::German};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cLocales[i]);
        std::setlocale(LC_ALL, cLocales[i]);
        QLocale::setDefault(QLocale(qtLocales[i]));
        checkCases();
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

TEST(ParamListTest, LookupRules)
{
    TParamList l = listOf({{"HR_TentativiSQL", "3"}, {"Dup", "first"}, {"dup", "second"},
                           {"Eq", "a=b"}, {"Empty", ""}});
    // Keys in any case; the first line of a key wins; a value may contain "=".
    EXPECT_EQ(l.GetIntParam(QStringLiteral("hr_tentativisql"), -1), 3);
    EXPECT_EQ(l.GetStringParam(QStringLiteral("DUP"), QString()), QStringLiteral("first"));
    EXPECT_EQ(l.GetStringParam(QStringLiteral("Eq"), QString()), QStringLiteral("a=b"));
    EXPECT_EQ(l.GetStringParam(QStringLiteral("Empty"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_TRUE(l.GetBoolParam(QStringLiteral("Empty"), true));
    EXPECT_EQ(l.GetStringParam(QStringLiteral("Missing"), QStringLiteral("def")), QStringLiteral("def"));

    // Setting in memory: replaces the first line, keeps the stored key; empty removes it.
    l.SetValue(QStringLiteral("hr_TENTATIVISQL"), QStringLiteral("5"));
    EXPECT_EQ(l.Lines().first(), QStringLiteral("HR_TentativiSQL=5"));
    l.SetValue(QStringLiteral("HR_TentativiSQL"), QString());
    EXPECT_EQ(l.GetIntParam(QStringLiteral("HR_TentativiSQL"), -1), -1);
    l.SetValue(QStringLiteral("New"), QStringLiteral("x"));
    EXPECT_EQ(l.Lines().last(), QStringLiteral("New=x"));

    // Removing a line: the lines after it are still found, and a later line of the same key
    // comes forward.
    l.SetValue(QStringLiteral("dup"), QString());
    EXPECT_EQ(l.GetStringParam(QStringLiteral("Dup"), QString()), QStringLiteral("second"));
    EXPECT_EQ(l.GetStringParam(QStringLiteral("EQ"), QString()), QStringLiteral("a=b"));
    EXPECT_EQ(l.GetStringParam(QStringLiteral("new"), QString()), QStringLiteral("x"));
    EXPECT_EQ(l.IndexOfName(QStringLiteral("NEW")), l.Count() - 1);
}

TEST(ParamListTest, KeysMatchWhateverTheirCaseBeyondAscii)
{
    TParamList l = listOf({{"H_Città", "1"}, {"P_ÉTAGE", "2"}, {"Straße", "3"}});
    EXPECT_EQ(l.GetIntParam(QStringLiteral("h_CITTÀ"), 0), 1);
    EXPECT_EQ(l.GetIntParam(QStringLiteral("p_étage"), 0), 2);
    EXPECT_EQ(l.GetIntParam(QStringLiteral("STRAßE"), 0), 3);
    EXPECT_EQ(l.GetIntParam(QStringLiteral("H_Citta"), 0), 0);
}

TEST(ParamListTest, CompanyAndWorkstationListsDoNotFallBack)
{
    TParametriAzienda store(QStringLiteral("AZ"), listOf({{"H_Solo", "si"}}), listOf({{"P_Solo", "7"}}),
                            QStringLiteral("WS"));
    EXPECT_TRUE(store.GetBoolParam(QStringLiteral("H_Solo"), false));
    EXPECT_FALSE(store.Postazione().GetBoolParam(QStringLiteral("H_Solo"), false));
    EXPECT_EQ(store.Postazione().GetIntParam(QStringLiteral("P_Solo"), 0), 7);
    EXPECT_EQ(store.GetIntParam(QStringLiteral("P_Solo"), 0), 0);
    store.Postazione().SetValues(QStringLiteral("P_Solo"), QString());
    EXPECT_EQ(store.Postazione().GetIntParam(QStringLiteral("P_Solo"), -1), -1);
}
