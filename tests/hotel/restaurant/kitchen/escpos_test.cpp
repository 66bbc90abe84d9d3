// ESC/POS bytes, the 7-bit text, the status reply and the network printer against a fake
// printer on 127.0.0.1.
#include "fakeescposprinter.h"
#include "hotel/restaurant/kitchen/escposprinterslist.h"
#include "hotel/restaurant/kitchen/escpossocketprinter.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

struct TextCase
{
    const char16_t* in;
    const char* out;
};

class ReplaceSpecialCharsTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ReplaceSpecialCharsTest, LeavesOnlySevenBitText)
{
    const QString out = TESCPOSProtocol::ReplaceSpecialChars(QString::fromUtf16(GetParam().in));
    EXPECT_EQ(out, QString::fromLatin1(GetParam().out));
    for (QChar c : out)
        EXPECT_LT(c.unicode(), 128);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReplaceSpecialCharsTest,
                         ::testing::Values(TextCase{u"Caff\u00E8", "Caffe'"},
                                           TextCase{u"PERCH\u00C9", "PERCHE'"},
                                           TextCase{u"Cr\u00E8me br\u00FBl\u00E9e", "Cre'me brule'e"},
                                           TextCase{u"Menu 10\u20AC", "Menu 10E"},
                                           TextCase{u"\"si\"!", "'si' "},
                                           TextCase{u"\u00C5\u00F8\u00F0\u0001", "    "},
                                           TextCase{u"a\tb\nc\rd#~\u007F", "a\tb\nc\rd#~\u007F"},
                                           TextCase{u"\u00DF\u00A3\u00A9\u0160\u017E", "BLCSz"}));

TEST(ESCPOSProtocolTest, PrintLineCarriesReverseJustificationAndModeBeforeTheText)
{
    const QByteArray b = TESCPOSProtocol::EncodePrintLineCommand(
        QStringLiteral("Caff\u00E8"), epfsBold | epfsDoubleHeight | epfsDoubleWidth, epsjCenter, true);
    EXPECT_EQ(b, QByteArray::fromHex("1D4201 1B6101 1B2138") + "Caffe'" + "\n");
    EXPECT_EQ(TESCPOSProtocol::EncodePrintLineCommand(QStringLiteral("x"), epfsNormal, epsjRight, false),
              QByteArray::fromHex("1D4200 1B6102 1B2100") + "x\n");
    EXPECT_EQ(TESCPOSProtocol::EncodeCheckStatusCommand(2), QByteArray::fromHex("100402"));
    EXPECT_EQ(TESCPOSProtocol::EncodePaperCutCommand(), QByteArray::fromHex("1D5601"));
    EXPECT_EQ(TESCPOSProtocol::EncodeInitCommand(), QByteArray::fromHex("1B40"));
}

struct StatusCase
{
    QByteArray reply;
    TESCPOSErrorType type;
    const char* message;
};

class CheckResponseTest : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(CheckResponseTest, ReadsTheOfflineStatusByte)
{
    const TESCPOSError e = TESCPOSProtocol::CheckResponse(GetParam().reply);
    EXPECT_EQ(e.ErrorType, GetParam().type);
    EXPECT_EQ(e.ErrorMessage, QString::fromLatin1(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(Replies, CheckResponseTest,
                         ::testing::Values(StatusCase{QByteArray("\x12", 1), eptNoError, ""},
                                           StatusCase{QByteArray("\x16", 1), eptCoverOpen, "Cover open"},
                                           StatusCase{QByteArray("\x32", 1), eptPaperError, "Paper error"},
                                           StatusCase{QByteArray("\x52", 1), eptUnknown, "Error"},
                                           StatusCase{QByteArray("\x76", 1), eptCoverOpen, "Cover open"},
                                           StatusCase{QByteArray(), eptNoResponse, "Response empty"}));

TEST(ESCPOSSocketPrinterTest, EmptyAddressFailsBeforeAnyNetworkActivity)
{
    TESCPOSSocketPrinter printer(QString(), 9100, QStringLiteral("Cucina"), 5000, 3000);
    try {
        printer.InitDocument();
        FAIL() << "no error";
    } catch (const ESCPOSException& e) {
        EXPECT_EQ(e.ErrorType, eptConfigurationError);
        EXPECT_EQ(e.message(), QStringLiteral("[TESCPOSSocketPrinter]\r\n\r\nHost non impostato."));
        EXPECT_EQ(e.PrinterDescription, QStringLiteral("Cucina"));
    }
    EXPECT_FALSE(printer.Connected());
}

TEST(ESCPOSSocketPrinterTest, UnreachablePrinterNamesHostAndPort)
{
    FakeEscPosPrinter fake;
    const int port = fake.port();
    fake.Stop();
    TESCPOSSocketPrinter printer(QStringLiteral("127.0.0.1"), port, QStringLiteral("Bar"), 2000, 500);
    try {
        printer.CheckStatus(2);
        FAIL() << "no error";
    } catch (const ESCPOSException& e) {
        EXPECT_EQ(e.ErrorType, eptConnectionError);
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("[TESCPOSSocketPrinter]\r\n\r\nImpossibile connettersi a 127.0.0.1:%1 : ").arg(port)))
            << e.message().toStdString();
    }
}

TEST(ESCPOSSocketPrinterTest, SendQueueSendsTheDocumentBetweenTwoStatusChecks)
{
    FakeEscPosPrinter fake;
    {
        TESCPOSSocketPrinter printer(QStringLiteral("127.0.0.1"), fake.port(), QStringLiteral("Bar"), 2000, 1000);
        printer.QueueLine(QStringLiteral("Pasta"), epfsNormal, epsjLeft, false);
        printer.QueuePaperFeed(0);
        printer.QueuePaperFeed(2);
        printer.QueuePaperCut();
        ASSERT_TRUE(printer.SendQueue());
        EXPECT_TRUE(printer.CommandQueue().Commands.empty());
        EXPECT_EQ(printer.LastError().ErrorType, eptNoError);
    }
    ASSERT_EQ(fake.documents().size(), 1);
    EXPECT_EQ(fake.documents().front(), QByteArray::fromHex("100402 1B40 1D4200 1B6100 1B2100") + "Pasta\n"
                                            + QByteArray::fromHex("0A 0A 1D5601 100402"));
}

TEST(ESCPOSSocketPrinterTest, CoverOpenStopsSendQueueAfterTheFirstCheck)
{
    FakeEscPosPrinter fake;
    fake.setStatus(0x16);
    {
        TESCPOSSocketPrinter printer(QStringLiteral("127.0.0.1"), fake.port(), QStringLiteral("Bar"), 2000, 1000);
        printer.QueueLine(QStringLiteral("Pasta"), epfsNormal, epsjLeft, false);
        EXPECT_FALSE(printer.SendQueue());
        EXPECT_EQ(printer.LastError().ErrorType, eptCoverOpen);
        EXPECT_EQ(printer.CommandQueue().Commands.size(), 1u);
    }
    ASSERT_EQ(fake.documents().size(), 1);
    EXPECT_EQ(fake.documents().front(), QByteArray::fromHex("100402"));
}

TEST(ESCPOSSocketPrinterTest, SilentPrinterIsNoResponse)
{
    FakeEscPosPrinter fake;
    fake.setSilent(true);
    TESCPOSSocketPrinter printer(QStringLiteral("127.0.0.1"), fake.port(), QStringLiteral("Bar"), 2000, 200);
    EXPECT_FALSE(printer.CheckStatus(2));
    EXPECT_EQ(printer.LastError().ErrorType, eptNoResponse);
    EXPECT_EQ(printer.LastError().ErrorMessage, QStringLiteral("Response empty"));
}

TEST(ESCPOSPrintersListTest, FindByDescIsExact)
{
    TESCPOSPrintersList list;
    list.push_back({QStringLiteral("Cucina"), QStringLiteral("10.0.0.5"), 9100});
    list.push_back({QStringLiteral("Cucina"), QStringLiteral("10.0.0.6"), 9100});
    EXPECT_EQ(list.FindByDesc(QStringLiteral("Cucina")).IpAddress, QStringLiteral("10.0.0.5"));
    const TESCPOSPrinterInfo none = list.FindByDesc(QStringLiteral("cucina"));
    EXPECT_TRUE(none.Description.isEmpty());
    EXPECT_TRUE(none.IpAddress.isEmpty());
    EXPECT_EQ(none.Port, 0);
}

} // namespace
