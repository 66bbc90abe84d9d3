#include "common/core/errors.h"
#include "common/xml/xmlroutines.h"

#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(XmlRoutines, IsXMLIdentifier)
{
    for (const char* good : {"a", "Z", "a1", "a:b", "a_b", "aB9:_"})
        EXPECT_TRUE(IsXMLIdentifier(QString::fromUtf8(good))) << good;
    for (const char* bad : {"", "1a", "_a", ":a", "a-b", "a.b", "a b", "é", "aé", "a\t"})
        EXPECT_FALSE(IsXMLIdentifier(QString::fromUtf8(bad))) << bad;
}

TEST(XmlRoutines, EscapeAndUnescape)
{
    EXPECT_EQ(XMLEscape(QStringLiteral("a & b < c > d \"e\" 'f'")),
              QStringLiteral("a &amp; b &lt; c &gt; d \"e\" 'f'"));
    EXPECT_EQ(XMLUnescape(QStringLiteral("&amp;lt; &LT; &gT; &Amp; &quot; &#38;")),
              QStringLiteral("&lt; < > & &quot; &#38;"));
    for (const char* text : {"&lt;", "&amp;gt;", "<&gt;&&&", "plain"})
        EXPECT_EQ(XMLUnescape(XMLEscape(QString::fromUtf8(text))), QString::fromUtf8(text)) << text;
}

TEST(XmlRoutines, StripXMLPrologAndComments)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"  \r\n<a/>\r\n ", "<a/>"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a/>", "\r\n<a/>"},
        {"<?xml version=\"1.0\"?><?pi x?><a/>", "<?pi x?><a/>"},
        {"<?xml version=\"1.0\" <a/>", "<?xml version=\"1.0\" <a/>"},
        {"<a><!-- one --><b/><!--two--></a>", "<a><b/></a>"},
        {"<a/><!-- never closed", "<a/>"},
        {"<!----><a>x</a>", "<a>x</a>"},
        {"<a> <?pi?> </a>", "<a> <?pi?> </a>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripXMLPrologAndComments(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(XmlRoutines, XMLDateToDate)
{
    EXPECT_EQ(XMLDateToDate(QStringLiteral("20240229")), EncodeDate(2024, 2, 29));
    EXPECT_EQ(XMLDateToDate(QStringLiteral("18991230")), 0.0);
    for (const char* bad : {"20230229", "20241301", "20240100", "00000101", "2024011", "202401011", "2024-1-1",
                            " 2024010", "", "abcdefgh"}) {
        try {
            XMLDateToDate(QString::fromUtf8(bad));
            ADD_FAILURE() << bad;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("XMLDate \"%1\" non valida!").arg(QString::fromUtf8(bad)));
        }
    }
}

} // namespace
