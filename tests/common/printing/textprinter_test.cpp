// The raw text composer: the bytes of a document against a golden file written from the
// control-code tables, column and page bookkeeping, and the per-user printer settings.
#include "printingfixture.h"
#include "common/printing/rawprinter.h"
#include <functional>

using namespace variz;
using namespace variz::test;

namespace {

class TextPrinterTest : public PrintingFixture
{
};

TEST_F(TextPrinterTest, ADocumentToAFileEqualsTheGoldenBytes)
{
    const QString out = path(QStringLiteral("out.prn"));
    TTextPrinter tp(QStringLiteral("file:") + out);
    ComposeTwoPages(tp);
    EXPECT_EQ(tp.PageNum(), 2);
    tp.EndDoc();
    EXPECT_FALSE(tp.CreatingDocument());
    EXPECT_EQ(ReadAll(out), GoldenTwoPages());
}

// One step on an open document (Epson set, pica, 80 columns, no heading) and what it leaves.
struct StepCase
{
    const char* name;
    std::function<void(TTextPrinter&)> step;
    QByteArray bytesAfterReset;
    int col;
    int page;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextPrinterSteps : public PrintingFixture, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(TextPrinterSteps, LeaveTheBytesAndPosition)
{
    const StepCase& c = GetParam();
    TTextPrinter tp(QStringLiteral("file:/dev/null"));
    tp.StartDoc(QStringLiteral("Prova"));
    c.step(tp);
    EXPECT_EQ(tp.Buffer(), QByteArray("\x1b\x40") + c.bytesAfterReset);
    EXPECT_EQ(tp.Col(), c.col);
    EXPECT_EQ(tp.PageNum(), c.page);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextPrinterSteps,
    ::testing::Values(
        StepCase{"TabBackFromColumn40To30EndsTheLineAndWrites29Blanks",
                 [](TTextPrinter& tp) {
                     tp.Write(QString(39, u'x'));
                     tp.Tab(30);
                 },
                 QByteArray(39, 'x') + "\r\n" + QByteArray(29, ' '), 30, 1},
        StepCase{"TabForwardWritesTheBlanksOnly",
                 [](TTextPrinter& tp) {
                     tp.Write(QStringLiteral("ab"));
                     tp.Tab(6);
                 },
                 "ab   ", 6, 1},
        StepCase{"CondensedAtColumn41MovesToColumn69",
                 [](TTextPrinter& tp) {
                     tp.Write(QString(40, u'x'));
                     tp.SetCondensed(true);
                 },
                 QByteArray(40, 'x') + "\x0f", 69, 1},
        StepCase{"EliteSendsItsCodeAndRescalesTheColumn",
                 [](TTextPrinter& tp) {
                     tp.Write(QString(10, u'x'));
                     tp.SetSpacing(csElite);
                 },
                 QByteArray(10, 'x') + "\x1bM", 13, 1},
        StepCase{"CutOnAnEmptyPageSendsTheCodeAndCountsAPage", [](TTextPrinter& tp) { tp.Cut(); }, "\x1bm", 1, 2},
        StepCase{"NewPageOnAnEmptyPageSendsNothing", [](TTextPrinter& tp) { tp.NewPage(); }, "", 1, 1},
        StepCase{"TheEuroSignGoesOutAsE", [](TTextPrinter& tp) { tp.Write(QStringLiteral("€ 5")); }, "E 5", 4, 1},
        StepCase{"BoldAndExpandedSendTheirCodes",
                 [](TTextPrinter& tp) {
                     tp.SetBold(true);
                     tp.SetExpanded(true);
                     tp.SetExpanded(false);
                     tp.SetBold(false);
                 },
                 "\x1bG\x1bW1\x1bW0\x1bH", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextPrinterTest, ALineOf272ColumnsArrivesWholeOnACondensedEliteWideCarriage)
{
    TTextPrinter tp(QStringLiteral("file:/dev/null"));
    tp.SetWide(true);
    tp.StartDoc(QStringLiteral("Larga"));
    tp.SetSpacing(csElite);
    tp.SetCondensed(true);
    ASSERT_EQ(tp.Cols(), 272);
    QString line;
    for (int i = 0; i < 272; ++i)
        line += QChar(u'a' + i % 26);
    tp.WriteLn(line);
    EXPECT_EQ(tp.Buffer(), QByteArray("\x1b@\x1bM\x0f") + line.toLatin1() + "\r\n");
    EXPECT_EQ(tp.Row(), 3) << "the full line wraps the carriage once, the line end once more";
}

TEST_F(TextPrinterTest, TheSixtySixthLineBreaksThePageAndThePageStartsWithTheHeading)
{
    TTextPrinter tp(QStringLiteral("file:/dev/null"));
    tp.Heading() = QStringList{QStringLiteral("Pag. &p && &x &")};
    tp.StartDoc(QStringLiteral("Lungo"));
    for (int i = 1; i <= 65; ++i)
        tp.WriteLn(QStringLiteral("riga %1").arg(i));
    // The heading took the first line: the 65th text line is the 66th of the page.
    EXPECT_EQ(tp.Buffer().count('\x0c'), 1);
    EXPECT_TRUE(tp.Buffer().endsWith("riga 65\r\n\x0c"));
    EXPECT_EQ(tp.PageNum(), 2);
    tp.WriteLn(QStringLiteral("riga 66"));
    EXPECT_TRUE(tp.Buffer().endsWith("\x0cPag. 2 & x &\r\nriga 66\r\n"));
    EXPECT_TRUE(tp.Buffer().startsWith("\x1b@Pag. 1 & x &\r\nriga 1\r\n"));
}

TEST_F(TextPrinterTest, OutsideADocumentNothingIsWritten)
{
    TTextPrinter tp(QStringLiteral("file:/dev/null"));
    tp.Write(QStringLiteral("x"));
    tp.WriteLn(QStringLiteral("y"));
    tp.SetBold(true);
    tp.Cut();
    tp.SetCondensed(true);
    EXPECT_TRUE(tp.Buffer().isEmpty());
    EXPECT_EQ(tp.Cols(), 136) << "the line width still follows the pitch";
}

TEST_F(TextPrinterTest, TheCustomSetWithoutEntriesSendsNoByteAtAll)
{
    storeSettings(QStringLiteral("cups:ticket"), {{QStringLiteral("CSType"), 2}});
    TTextPrinter tp(QStringLiteral("cups:ticket"));
    ASSERT_EQ(tp.CSType(), csCustom);
    tp.StartDoc(QStringLiteral("Vuoto"));
    tp.SetBold(true);
    tp.SetCondensed(true);
    tp.SetSpacing(csFine);
    tp.Cut();
    EXPECT_TRUE(tp.Buffer().isEmpty()) << tp.Buffer().toHex().toStdString();
}

TEST_F(TextPrinterTest, SettingsAreKeptPerPrinterUnderEscapedNames)
{
    const QString name = QStringLiteral("cups:uff\\ici/o");
    {
        TTextPrinter tp(name);
        EXPECT_EQ(tp.PageLines(), 66) << "a printer without settings";
        EXPECT_EQ(tp.CSType(), csEpson);
        tp.SetPageLines(0);
        tp.SetWide(true);
        tp.SetCSType(csCustom);
        TControlStrings cs{};
        cs[cseBoldOn] = "\x1b\x45";
        cs[cseReset] = "\x1b\x40\x1b\x74\x02";
        tp.SetControlStrings(cs);
        tp.SaveParams();
    }
    TTextPrinter again(name);
    EXPECT_EQ(again.PageLines(), 0);
    EXPECT_TRUE(again.Wide());
    EXPECT_EQ(again.CSType(), csCustom);
    EXPECT_EQ(again.ControlStrings()[cseBoldOn], QByteArray("\x1b\x45"));
    EXPECT_EQ(again.ControlStrings()[cseReset], QByteArray("\x1b\x40\x1b\x74\x02"));
    EXPECT_TRUE(again.ControlStrings()[cseCut].isEmpty());

    // Names that differ only by the escaped characters keep their own settings.
    TTextPrinter other(QStringLiteral("cups:ufficio"));
    EXPECT_EQ(other.PageLines(), 66);
    EXPECT_EQ(other.CSType(), csEpson);
}

TEST_F(TextPrinterTest, UnreadableValuesTakeTheirDefaults)
{
    storeSettings(QStringLiteral("lp"), {{QStringLiteral("PageLines"), QStringLiteral("tante")},
                                         {QStringLiteral("CSType"), QStringLiteral("ibm")},
                                         {QStringLiteral("CS_BoldOn"), QStringLiteral("ignorato")}});
    TTextPrinter tp(QStringLiteral("lp"));
    EXPECT_EQ(tp.PageLines(), 66);
    EXPECT_EQ(tp.CSType(), csEpson);
    EXPECT_EQ(tp.ControlStrings()[cseBoldOn], QByteArray("\x1bG"));
}

TEST_F(TextPrinterTest, AFailedSendIsRaisedLoggedAndClosesTheDocument)
{
    const QString printer = QStringLiteral("file:") + path(QStringLiteral("manca/out.prn"));
    TTextPrinter tp(printer);
    tp.StartDoc(QStringLiteral("Perso"));
    tp.WriteLn(QStringLiteral("x"));
    EXPECT_THROW(tp.EndDoc(), ERawPrintError);
    EXPECT_FALSE(tp.CreatingDocument());
    EXPECT_TRUE(logText().contains(QStringLiteral("Perso"))) << logText().toStdString();
    EXPECT_TRUE(logText().contains(printer));
}

} // namespace
