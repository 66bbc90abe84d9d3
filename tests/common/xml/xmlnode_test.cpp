#include "common/core/errors.h"
#include "common/xml/xmlnode.h"
#include "common/xml/xmlroutines.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace variz;

namespace {

const QString Syntax = QStringLiteral("Sintassi del nodo non valida!");

// The message of the exception that f raises, or "(no error)".
template<class F>
QString errorOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

std::unique_ptr<TXMLNode> parse(const char* text)
{
    return TXMLNode::CreateFromXMLSource(QString::fromUtf8(text));
}

struct Accepted
{
    const char* source;
    const char* compact; // AsXML of the parsed tree
};

class ParserAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParserAccepts, ParsesToTheExpectedTree)
{
    std::unique_ptr<TXMLNode> node;
    ASSERT_NO_THROW(node = parse(GetParam().source)) << GetParam().source;
    EXPECT_EQ(node->AsXML(), QString::fromUtf8(GetParam().compact));
}

INSTANTIATE_TEST_SUITE_P(
    XmlNode, ParserAccepts,
    testing::Values(
        Accepted{"<a/>", "<a/>"},
        Accepted{"<a></a>", "<a/>"},
        Accepted{"<a>  \r\n </a>", "<a/>"},
        Accepted{"<a>hello</a>", "<a>hello</a>"},
        Accepted{"<a> hello </a>", "<a>hello</a>"},
        Accepted{"<a>1 > 0</a>", "<a>1 &gt; 0</a>"},
        Accepted{"<Ab:c_1 x:y_2=\"v\"/>", "<Ab:c_1 x:y_2=\"v\"/>"},
        Accepted{"<a><b/>text<c/></a>", "<a><b/><c/></a>"},
        Accepted{"<a><b></a>", "<a/>"},
        Accepted{"<a><b/><c></c><d></a>", "<a><b/><c/></a>"},
        Accepted{"<a><b><c>1</c><d/></b><b>2</b></a>", "<a><b><c>1</c><d/></b><b>2</b></a>"},
        Accepted{"<a> <b>1</b> \r\n <c k=\"v\">2</c> </a>", "<a><b>1</b><c k=\"v\">2</c></a>"},
        Accepted{"<a b=\"1\" c=\"2\" b=\"3\"/>", "<a b=\"3\" c=\"2\"/>"},
        Accepted{"<a b=\"x\"\"y\"/>", "<a b=\"x\"\"y\"/>"},
        Accepted{"<a b=\"1\" />", "<a b=\"1\"/>"},
        Accepted{"<a b=\"1\"   c=\"2\"   >x</a>", "<a b=\"1\" c=\"2\">x</a>"},
        Accepted{"<a b=\"\"/>", "<a b=\"\"/>"},
        Accepted{"<a b=12/>", "<a b=\"12\"/>"},
        Accepted{"<a b=''/>", "<a b=\"''\"/>"},
        Accepted{"<a b=\"x y\" c=\"p>q<r\">z</a>", "<a b=\"x y\" c=\"p>q<r\">z</a>"},
        Accepted{"<a b=\"&amp;\"/>", "<a b=\"&amp;\"/>"},
        Accepted{"<a b=\"line\none\"/>", "<a b=\"line\none\"/>"},
        Accepted{"junk before <a>1</a> junk after", "<a>1</a>"},
        Accepted{"<a/> anything <after>", "<a/>"}));

class ParserRefuses : public testing::TestWithParam<const char*> {};

TEST_P(ParserRefuses, WithTheSingleSyntaxMessage)
{
    EXPECT_EQ(errorOf([] { parse(GetParam()); }), Syntax) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    XmlNode, ParserRefuses,
    testing::Values("", "hello", "<a>", "<a>text", "</a>", "<a></b>", "<a>1</A>", "<a></a >",
                    "<a>x</a/>", "<a><b/></b></a>", "<a><c></b></a>", "<a><c><b></c></a>", "<a><</a>", "<a>text</a><b/>",
                    "<1a/>", "<_a/>", "<a-b/>", "<a.b/>", "<a b/>", "<a b=1/>", "<a =\"\"/>",
                    "<a b = \"1\"/>", "<a />", "<a ></a>", "<a  b=\"1\"/>", "<a\tb=\"1\"/>",
                    "<a\r\nb=\"1\"/>", "<a b=\"1\"\tc=\"2\"/>", "<a b=\"1\"\nc=\"2\"/>",
                    "<a b=\"1/>", "<a-b=\"1\"/>", "<a b-c=\"1\"/>", "<//>", "</>", "<>",
                    "<?xml version=\"1.0\"?><a/>", "<!-- c --><a/>"));

TEST(XmlNode, NestingIsLimited)
{
    auto nested = [](int depth) {
        QString text;
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("<a>");
        text += QStringLiteral("x");
        for (int i = 0; i < depth; ++i)
            text += QStringLiteral("</a>");
        return text;
    };
    std::unique_ptr<TXMLNode> node;
    ASSERT_NO_THROW(node = TXMLNode::CreateFromXMLSource(nested(TXMLNode::MaxNestingDepth)));
    const TXMLNode* leaf = node.get();
    for (int i = 1; i < TXMLNode::MaxNestingDepth; ++i)
        leaf = leaf->GetChildNode(0);
    EXPECT_EQ(leaf->Content(), QStringLiteral("x"));
    EXPECT_EQ(errorOf([&] { TXMLNode::CreateFromXMLSource(nested(TXMLNode::MaxNestingDepth + 1)); }), Syntax);
    EXPECT_EQ(errorOf([&] { TXMLNode::CreateFromXMLSource(nested(100000)); }), Syntax);
}

TEST(XmlNode, ContentEntitiesAreDecodedWithoutRegardToCase)
{
    EXPECT_EQ(parse("<a>x &amp;lt; y</a>")->Content(), QStringLiteral("x &lt; y"));
    EXPECT_EQ(parse("<a>x &LT; y</a>")->Content(), QStringLiteral("x < y"));
    EXPECT_EQ(parse("<a>&Gt;&AMP;&amp;</a>")->Content(), QStringLiteral(">&&"));
    EXPECT_EQ(parse("<a>&quot;&#65;&apos;</a>")->Content(), QStringLiteral("&quot;&#65;&apos;"));
    // Attribute values are taken as written.
    EXPECT_EQ(parse("<a k=\"&lt;\"/>")->GetAttributeByName(QStringLiteral("k")), QStringLiteral("&lt;"));
}

TEST(XmlNode, AttributeValuesAreDequoted)
{
    auto node = parse("<a q=\"x\"\"y\" e=\"\" s='v' n=42 w=\"a b\" d=\"\"\"\"\"\"/>");
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("q")), QStringLiteral("x\"y"));
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("e")), QString());
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("s")), QStringLiteral("'v'"));
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("n")), QStringLiteral("42"));
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("w")), QStringLiteral("a b"));
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("d")), QStringLiteral("\"\""));
    EXPECT_EQ(node->AsXML(), QStringLiteral("<a q=\"x\"\"y\" e=\"\" s=\"'v'\" n=\"42\" w=\"a b\" d=\"\"\"\"\"\"/>"));
}

TEST(XmlNode, DuplicateAttributeKeepsItsPlaceWithTheLaterValue)
{
    auto node = parse("<a b=\"1\" c=\"x\" b=\"2\"/>");
    ASSERT_EQ(node->AttributeCount(), 2);
    EXPECT_EQ(node->GetAttributeName(0), QStringLiteral("b"));
    EXPECT_EQ(node->GetAttribute(0), QStringLiteral("2"));
    EXPECT_EQ(node->GetAttributeName(1), QStringLiteral("c"));
}

TEST(XmlNode, DeclarationIsRefusedUntilStripped)
{
    const QString received = QStringLiteral(
        "  <?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- reply -->\r\n<r s=\"1\"><v>ok</v><!-- x --></r>\r\n");
    EXPECT_EQ(errorOf([&] { TXMLNode::CreateFromXMLSource(received); }), Syntax);
    auto node = TXMLNode::CreateFromXMLSource(StripXMLPrologAndComments(received));
    EXPECT_EQ(node->AsXML(), QStringLiteral("<r s=\"1\"><v>ok</v></r>"));
}

TEST(XmlNode, RoundTripsThroughAsXML)
{
    const char* sources[] = {
        "<a/>",
        "<a k=\"v\">1 &lt; 2 &amp;&amp; 3 &gt; 2</a>",
        "<msg id=\"7\" text=\"say \"\"hi\"\" &amp; go\"><row n=\"1\">&amp;lt;</row><row n=\"2\"/><e/></msg>",
        "<a><b><c><d x=\"&lt;&gt;\">\"q\"</d></c></b><b/></a>",
        "<a v=\"tab\there\">x</a>",
    };
    for (const char* source : sources) {
        auto first = parse(source);
        auto second = TXMLNode::CreateFromXMLSource(first->AsXML());
        EXPECT_EQ(second->AsXML(), first->AsXML()) << source;
        EXPECT_EQ(first->AsXML(), QString::fromUtf8(source)) << source;
    }
}

TEST(XmlNode, BuiltTreeSurvivesCreateCopy)
{
    TXMLNode root(QStringLiteral("root"));
    root.AddAttribute(QStringLiteral("q"), QStringLiteral("\"quoted\" & <tagged>"));
    root.AddAttribute(QStringLiteral("nl"), QStringLiteral("one\r\ntwo"));
    root.AddChildNode(QStringLiteral("text"), QStringLiteral("a < b & c > d &amp; \"e\""));
    TXMLNode* inner = root.AddChildNode(std::make_unique<TXMLNode>(QStringLiteral("inner")));
    inner->AddChildNode(QStringLiteral("leaf"), QStringLiteral("x"))->AddAttribute(QStringLiteral("e"), QString());

    auto copy = root.CreateCopy();
    EXPECT_EQ(copy->AsXML(), root.AsXML());
    EXPECT_EQ(copy->GetAttributeByName(QStringLiteral("q")), QStringLiteral("\"quoted\" & <tagged>"));
    EXPECT_EQ(copy->GetAttributeByName(QStringLiteral("nl")), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(copy->GetChildByName(QStringLiteral("text"))->Content(), QStringLiteral("a < b & c > d &amp; \"e\""));
    // A deep copy: changing it leaves the original alone.
    copy->GetChildByName(QStringLiteral("inner"))->DeleteChildNodes(QStringLiteral("leaf"));
    EXPECT_EQ(inner->ChildNodeCount(), 1);
}

TEST(XmlNode, AsXMLForms)
{
    TXMLNode n(QStringLiteral("n"));
    EXPECT_EQ(n.AsXML(), QStringLiteral("<n/>"));
    n.AddAttribute(QStringLiteral("k"), QStringLiteral("v"));
    n.SetContent(QStringLiteral("1 < 2"));
    EXPECT_EQ(n.AsXML(), QStringLiteral("<n k=\"v\">1 &lt; 2</n>"));
    n.SetContent(QString());
    n.AddChildNode(QStringLiteral("c"), QString());
    n.AddChildNode(QStringLiteral("d"), QStringLiteral("x"));
    EXPECT_EQ(n.AsXML(), QStringLiteral("<n k=\"v\"><c/><d>x</d></n>"));
}

TEST(XmlNode, AsFormattedTextIndentsOneElementPerLine)
{
    auto node = parse("<a k=\"v\"><b>1 &lt; 2</b><c><d/></c></a>");
    EXPECT_EQ(node->AsFormattedText(2, 0), QStringLiteral("<a k=\"v\">\r\n"
                                                          "  <b>1 &lt; 2</b>\r\n"
                                                          "  <c>\r\n"
                                                          "    <d/>\r\n"
                                                          "  </c>\r\n"
                                                          "</a>\r\n"));
    EXPECT_EQ(node->GetChildNode(1)->AsFormattedText(3, 1), QStringLiteral("   <c>\r\n      <d/>\r\n   </c>\r\n"));
}

TEST(XmlNode, NamesAreValidated)
{
    EXPECT_EQ(errorOf([] { TXMLNode node{QStringLiteral("a-b")}; }), QStringLiteral("Identificatore \"a-b\" non valido!"));
    EXPECT_EQ(errorOf([] { TXMLNode node{QString()}; }), QStringLiteral("Identificatore \"\" non valido!"));
    TXMLNode n(QStringLiteral("n"));
    EXPECT_EQ(errorOf([&] { n.SetName(QStringLiteral("_x")); }), QStringLiteral("Identificatore \"_x\" non valido!"));
    EXPECT_EQ(n.Name(), QStringLiteral("n"));
    EXPECT_EQ(errorOf([&] { n.AddAttribute(QStringLiteral("a b"), QString()); }),
              QStringLiteral("Identificatore \"a b\" non valido!"));
    EXPECT_EQ(n.AttributeCount(), 0);
    n.SetName(QStringLiteral("ns:Name_2"));
    EXPECT_EQ(n.Name(), QStringLiteral("ns:Name_2"));
}

class XmlNodeAttributes : public testing::Test
{
protected:
    void SetUp() override
    {
        node.AddAttribute(QStringLiteral("a"), QStringLiteral("1"));
        node.AddAttribute(QStringLiteral("B"), QStringLiteral("2"));
        node.AddAttribute(QStringLiteral("c"), QStringLiteral("x=y"));
    }
    TXMLNode node{QStringLiteral("n")};
};

TEST_F(XmlNodeAttributes, LookupIsCaseSensitive)
{
    EXPECT_TRUE(node.AttributeExists(QStringLiteral("B")));
    EXPECT_FALSE(node.AttributeExists(QStringLiteral("b")));
    EXPECT_EQ(node.GetAttributeByName(QStringLiteral("c")), QStringLiteral("x=y"));
    EXPECT_EQ(errorOf([&] { node.GetAttributeByName(QStringLiteral("b")); }),
              QStringLiteral("Attributo \"b\" inesistente!"));
}

TEST_F(XmlNodeAttributes, AddReplacesInPlaceOrAppends)
{
    node.AddAttribute(QStringLiteral("a"), QStringLiteral("9"));
    node.AddAttribute(QStringLiteral("d"), QStringLiteral("4"));
    EXPECT_EQ(node.AsXML(), QStringLiteral("<n a=\"9\" B=\"2\" c=\"x=y\" d=\"4\"/>"));
}

TEST_F(XmlNodeAttributes, SetByNameOnlyChangesExistingOnes)
{
    node.SetAttributeByName(QStringLiteral("B"), QStringLiteral("two"));
    EXPECT_EQ(node.GetAttribute(1), QStringLiteral("two"));
    EXPECT_EQ(errorOf([&] { node.SetAttributeByName(QStringLiteral("z"), QString()); }),
              QStringLiteral("Attributo \"z\" inesistente!"));
    EXPECT_EQ(errorOf([&] { node.SetAttributeByName(QStringLiteral("9"), QString()); }),
              QStringLiteral("Identificatore \"9\" non valido!"));
    EXPECT_EQ(node.AttributeCount(), 3);
}

TEST_F(XmlNodeAttributes, IndexAccessChecksTheRange)
{
    node.SetAttribute(2, QStringLiteral("z"));
    EXPECT_EQ(node.GetAttributeByName(QStringLiteral("c")), QStringLiteral("z"));
    EXPECT_EQ(node.GetAttributeName(0), QStringLiteral("a"));
    const QString message = QStringLiteral("Indice dell'attributo non valido!");
    for (int index : {-1, 3}) {
        EXPECT_EQ(errorOf([&] { node.GetAttribute(index); }), message);
        EXPECT_EQ(errorOf([&] { node.SetAttribute(index, QString()); }), message);
        EXPECT_EQ(errorOf([&] { node.GetAttributeName(index); }), message);
        EXPECT_EQ(errorOf([&] { node.DeleteAttribute(index); }), message);
    }
}

TEST_F(XmlNodeAttributes, DeleteByIndexOrName)
{
    node.DeleteAttribute(0);
    node.DeleteAttribute(QStringLiteral("c"));
    EXPECT_EQ(node.AsXML(), QStringLiteral("<n B=\"2\"/>"));
    EXPECT_EQ(errorOf([&] { node.DeleteAttribute(QStringLiteral("c")); }),
              QStringLiteral("Attributo \"c\" inesistente!"));
}

class XmlNodeChildren : public testing::Test
{
protected:
    std::unique_ptr<TXMLNode> node =
        parse("<r><it k=\"1\" m=\"a\"/><it k=\"2\"/><x/><it k=\"2\" m=\"b\">t</it></r>");
};

TEST_F(XmlNodeChildren, LookupByNameAndIndex)
{
    EXPECT_TRUE(node->ChildExists(QStringLiteral("x")));
    EXPECT_FALSE(node->ChildExists(QStringLiteral("X")));
    EXPECT_EQ(node->GetChildByName(QStringLiteral("it"))->GetAttribute(0), QStringLiteral("1"));
    EXPECT_EQ(errorOf([&] { node->GetChildByName(QStringLiteral("X")); }), QStringLiteral("Nodo \"X\" inesistente!"));
    EXPECT_EQ(node->GetChildNode(2)->Name(), QStringLiteral("x"));
    for (int index : {-1, 4}) {
        EXPECT_EQ(errorOf([&] { node->GetChildNode(index); }), QStringLiteral("Indice del nodo non valido!"));
        EXPECT_EQ(errorOf([&] { node->DeleteChildNode(index); }), QStringLiteral("Indice del nodo non valido!"));
    }
}

TEST_F(XmlNodeChildren, FindChildNodeMatchesNamesAndGivenValues)
{
    struct Case
    {
        QStringList names;
        QStringList values;
        int expected; // child index, -1 for none
    };
    const Case cases[] = {
        {{}, {}, 0},
        {{"k"}, {"2"}, 1},
        {{"k", "m"}, {"2"}, 3},
        {{"k", "m"}, {"2", "a"}, -1},
        {{"m"}, {}, 0},
        {{"k"}, {"3"}, -1},
        {{"z"}, {}, -1},
    };
    for (const Case& c : cases) {
        const TXMLNode* found = node->FindChildNode(QStringLiteral("it"), c.names, c.values);
        const TXMLNode* expected = c.expected < 0 ? nullptr : node->GetChildNode(c.expected);
        EXPECT_EQ(found, expected) << c.names.join(',').toStdString() << " / " << c.values.join(',').toStdString();
    }
    EXPECT_EQ(node->FindChildNode(QStringLiteral("none"), {}, {}), nullptr);
}

TEST_F(XmlNodeChildren, DeleteByIndexPointerAndName)
{
    node->DeleteChildNode(node->GetChildNode(2));
    EXPECT_EQ(node->ChildNodeCount(), 3);
    TXMLNode stranger(QStringLiteral("x"));
    node->DeleteChildNode(&stranger);
    EXPECT_EQ(node->ChildNodeCount(), 3);
    node->DeleteChildNode(0);
    EXPECT_EQ(node->AsXML(), QStringLiteral("<r><it k=\"2\"/><it k=\"2\" m=\"b\">t</it></r>"));
    node->DeleteChildNodes(QStringLiteral("it"));
    EXPECT_EQ(node->AsXML(), QStringLiteral("<r/>"));
}

TEST(XmlNode, ContentAndChildrenExcludeEachOther)
{
    TXMLNode withContent(QStringLiteral("a"));
    withContent.SetContent(QStringLiteral("data"));
    const QString noChildren = QStringLiteral("Impossibile inserire sotto-nodi in un nodo contenente già dati!");
    EXPECT_EQ(errorOf([&] { withContent.AddChildNode(std::make_unique<TXMLNode>(QStringLiteral("b"))); }), noChildren);
    EXPECT_EQ(errorOf([&] { withContent.AddChildNode(QStringLiteral("b"), QStringLiteral("x")); }), noChildren);
    EXPECT_EQ(errorOf([&] { withContent.AddChildNode(nullptr); }), QStringLiteral("Parametri errati!"));
    EXPECT_EQ(withContent.ChildNodeCount(), 0);

    TXMLNode withChildren(QStringLiteral("a"));
    withChildren.AddChildNode(QStringLiteral("b"), QString());
    const QString noContent = QStringLiteral("Impossibile inserire dati in un nodo che contiene già nodi figli!");
    EXPECT_EQ(errorOf([&] { withChildren.SetContent(QStringLiteral("x")); }), noContent);
    EXPECT_EQ(errorOf([&] { withChildren.SetContent(QString()); }), noContent);
    EXPECT_EQ(errorOf([&] { withChildren.AddChildNode(QStringLiteral("1b"), QString()); }),
              QStringLiteral("Identificatore \"1b\" non valido!"));
    EXPECT_EQ(withChildren.ChildNodeCount(), 1);
}

TEST(XmlNode, StreamsUseTheSingleByteCodePage)
{
    QByteArray bytes("xx<a k=\"\xe8\">caff\xe8 \x80 5</a>yy");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadWrite));
    ASSERT_TRUE(buffer.seek(2));
    auto node = TXMLNode::CreateFromStream(buffer, bytes.size() - 4);
    EXPECT_EQ(node->Content(), QStringLiteral("caffè € 5"));
    EXPECT_EQ(node->GetAttributeByName(QStringLiteral("k")), QStringLiteral("è"));

    // A negative count reads the whole stream from its start, wherever it stands.
    QByteArray whole("<a>\xe0</a>");
    QBuffer wholeBuffer(&whole);
    ASSERT_TRUE(wholeBuffer.open(QIODevice::ReadOnly));
    ASSERT_TRUE(wholeBuffer.seek(5));
    EXPECT_EQ(TXMLNode::CreateFromStream(wholeBuffer, -1)->Content(), QStringLiteral("à"));

    QByteArray out;
    QBuffer outBuffer(&out);
    ASSERT_TRUE(outBuffer.open(QIODevice::WriteOnly));
    node->SaveToStream(outBuffer);
    EXPECT_EQ(out, QByteArray("<a k=\"\xe8\">caff\xe8 \x80 5</a>"));
}

TEST(XmlNode, ShortStreamIsAnErrorNotATruncatedTree)
{
    QByteArray bytes("<a>1</a>");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_THROW(TXMLNode::CreateFromStream(buffer, 20), Exception);
}

} // namespace
