#include "common/core/errors.h"
#include "common/core/formatsettings.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(Format, Conversions)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    const Currency money = *Currency::parse(u"1234.565");
    struct Case { const char* format; std::vector<Variant> args; const char* expected; };
    const Case cases[] = {
        {"%d", {42}, "42"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%.5d", {-42}, "-00042"},
        {"%d", {int64_t(-9223372036854775807LL - 1)}, "-9223372036854775808"},
        {"%u", {-1}, "18446744073709551615"},
        {"%x %.4x", {255, 255}, "FF 00FF"},
        {"%s e %s", {"uno", "due"}, "uno e due"},
        {"[%-6s][%6s][%.2s]", {"ab", "ab", "abcdef"}, "[ab    ][    ab][ab]"},
        {"%f", {3.14159}, "3,14"},
        {"%.3f", {2.0005}, "2,001"},
        {"%.0f", {2.5}, "3"},
        {"%8.2f|", {-1.5}, "   -1,50|"},
        {"%f", {money}, "1234,57"},
        {"%.4f", {money}, "1234,5650"},
        {"%n", {1234567.891}, "1.234.567,89"},
        {"%.0n", {1234567}, "1.234.567"},
        {"%m", {money}, "1.234,57 €"},
        {"%m", {-0.5}, "-0,50 €"},
        {"%.0m", {1000}, "1.000 €"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {-0.00012345}, "-1,23E-004"},
        {"%g", {0.5}, "0,5"},
        {"%g", {1e20}, "1E20"},
        {"%.3g", {1234.5}, "1,23E3"},
        {"%*d|%-*d|", {4, 7, 3, 8}, "   7|8  |"},
        {"%.*f", {1, 2.25}, "2,3"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"100%% %s", {"fatto"}, "100% fatto"},
        {"%p", {255}, "00000000000000FF"},
        {"senza argomenti", {}, "senza argomenti"},
        {"%D %S", {1, "x"}, "1 x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args, fs), QString::fromUtf8(c.expected)) << c.format;

    TFormatSettings dot = fs;
    dot.DecimalSeparator = u'.';
    dot.ThousandSeparator = u',';
    EXPECT_EQ(Format("%.2f %n", {1.5, 1234.5}, dot), "1.50 1,234.50");
}

TEST(Format, MismatchedArgumentsAndBadSpecifiersRaise)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    struct Case { const char* format; std::vector<Variant> args; };
    const Case cases[] = {
        {"%d", {1.5}},
        {"%d", {"12"}},
        {"%d", {*Currency::parse(u"1")}},
        {"%s", {12}},
        {"%s", {Variant::null()}},
        {"%s", {Variant()}},
        {"%f", {"1,5"}},
        {"%f", {true}},
        {"%x", {2.0}},
        {"%d %d", {1}},
        {"%", {1}},
        {"%k", {1}},
        {"%.d", {1}},
        {"%*d", {"4", 1}},
        {"%5:d", {1}},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Format(QString::fromUtf8(c.format), c.args, fs), EConvertError) << c.format;
    try {
        Format("%d", {"x"}, fs);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "Formato '%d' non valido o incompatibile con l'argomento");
    }
}
