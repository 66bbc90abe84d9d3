#include "common/core/errors.h"
#include "fakeregisterhost.h"
#include "hotel/fiscal/register/rccoreepsonfpregivoxrt.h"
#include <gtest/gtest.h>
#include <QXmlStreamReader>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;

namespace {

QByteArray response(const char* attributes, const char* addInfo)
{
    return QByteArray("[0]<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope><s:Body><response ") + attributes
           + "><addInfo>" + addInfo + "</addInfo></response></s:Body></s:Envelope>";
}

// One request through the fake host: the document message, then the forward request
// answered with the printer's reply.
template <typename Link>
void exchange(Link& link, const QString& request)
{
    link.QueueCommand(request);
    link.SendCommandQueue();
    link.SendQueueToECR(QString(), 0);
}

} // namespace

TEST(EpsonXmlLink, TextsStayInsideTheirAttribute)
{
    FakeRegisterHost host({says("[0]"), says("[0]OK")});
    TRCCoreEpsonFPRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    const QString name = QStringLiteral("Bar \"Da Mario\" & C. <srl>\" /><printRecTotal payment=\"9");
    QString request = QStringLiteral("<printerFiscalReceipt>");
    link.AddPrintRecMessage(request, 4, name, 1);
    link.AddPrintRecMessage(request, 4, QStringLiteral("grazie"), 1);
    link.AddPrintNormal(request, name);
    link.AddPrintFiscalDocumentLine(request, name);
    request += QStringLiteral("</printerFiscalReceipt>");
    exchange(link, request);
    EXPECT_NO_THROW(link.EpsonFP90IIIEth_CheckError());

    const QByteArray sent = host.messages().value(0);
    QXmlStreamReader xml(sent.left(sent.size() - 1));
    QStringList values, indexes;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        EXPECT_NE(xml.name(), u"printRecTotal") << "a text cannot add an element";
        for (const auto& a : xml.attributes())
            if (a.name() == u"message" || a.name() == u"data" || a.name() == u"documentLine")
                values << a.value().toString();
        if (xml.attributes().hasAttribute(QStringLiteral("index")))
            indexes << xml.attributes().value(QStringLiteral("index")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(values, (QStringList{name, QStringLiteral("grazie"), name, name}));
    EXPECT_EQ(indexes, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

struct CheckCase
{
    const char* name;
    QByteArray reply;
    QString raised;   // empty: passes
};

class EpsonXmlCheck : public testing::TestWithParam<CheckCase>
{
};

TEST_P(EpsonXmlCheck, JudgesThePrintersAnswer)
{
    const CheckCase& c = GetParam();
    FakeRegisterHost host({says("[0]"), c.reply.isEmpty() ? FakeRegisterHost::Reply{} : says(c.reply)});
    TRCCoreEpsonFPRegivox link(QStringLiteral("127.0.0.1"), host.port, -1, 400);
    exchange(link, QStringLiteral("<printerCommand><openDrawer operator=\"1\"/></printerCommand>"));
    const QString text = raised([&] { link.EpsonFP90IIIEth_CheckError(); });
    if (c.raised.isEmpty()) {
        EXPECT_EQ(text, QStringLiteral("(nothing raised)"));
        EXPECT_EQ(link.FLastReply, QByteArray("OK"));
    } else {
        EXPECT_TRUE(text.startsWith(c.raised)) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EpsonXmlCheck,
    testing::Values(
        CheckCase{"Ok", "[0]OK", {}},
        CheckCase{"LowerCaseOkIsNoAnswer", "[0]ok", QStringLiteral("NO XML RESPONSE")},
        CheckCase{"Success", response("success=\"true\" code=\"\" status=\"2\"", "<elementList>lastCommand</elementList><lastCommand>74</lastCommand>"), {}},
        CheckCase{"Refused",
                  response("success=\"false\" code=\"EPTR_REC_EMPTY\" status=\"2\"",
                           "<elementList>lastCommand,PRINTERSTATUS</elementList><lastCommand>80</lastCommand><printerStatus>20080</printerStatus>"),
                  QStringLiteral("EPTR_REC_EMPTY (Status: 2, Last command: 80, Printer status: 20080)")},
        CheckCase{"UnlistedChildrenAreNotRead",
                  response("success=\"false\" code=\"X\" status=\"1\"", "<elementList></elementList><lastCommand>80</lastCommand>"),
                  QStringLiteral("X (Status: 1, Last command: , Printer status: )")},
        CheckCase{"NoResponseElement", "[0]<a><b/></a>", QStringLiteral("NO XML RESPONSE")},
        CheckCase{"BrokenXml", "[0]<a><b><response success=\"true\"></b>", QStringLiteral("NO XML RESPONSE")},
        CheckCase{"Silence", QByteArray(), QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa: ")}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(EpsonXmlLink, TheRtAnswerGivesTheRegistersNumbers)
{
    FakeRegisterHost host({says("[0]"), says(response(
        "success=\"true\" code=\"\" status=\"2\"",
        "<elementList>lastCommand,fiscalReceiptNumber,zRepNumber,fiscalReceiptDate,rtType,rtMainStatus,responseData</elementList>"
        "<lastCommand>74</lastCommand><fiscalReceiptNumber>345</fiscalReceiptNumber><zRepNumber>12</zRepNumber>"
        "<fiscalReceiptDate>05/03/2026</fiscalReceiptDate><rtType>M</rtType><rtMainStatus>2</rtMainStatus>"
        "<responseData>0112</responseData>"))});
    TRCCoreEpsonFPRegivoxRT link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    exchange(link, QStringLiteral("<printerFiscalReceipt/>"));
    link.GetResponse();
    EXPECT_EQ(link.FLastCommand, QStringLiteral("74"));
    EXPECT_EQ(link.FFiscalReceiptNumber, 345);
    EXPECT_EQ(link.FZReportNumber, 12);
    EXPECT_EQ(link.FFiscalReceiptDate, EncodeDate(2026, 3, 5));
    EXPECT_EQ(link.FRtType, QStringLiteral("M"));
    EXPECT_EQ(link.FRtMainStatus, 2);
    EXPECT_EQ(link.FResponseData, QStringLiteral("0112"));
    EXPECT_TRUE(link.FLastReply.startsWith("[0]<?xml")) << "the answer is kept as it came";
}

TEST(EpsonXmlLink, AnRtNumberThatIsNotANumberIsAnError)
{
    FakeRegisterHost host({says("[0]"), says(response("success=\"true\"",
                                                      "<elementList>zRepNumber</elementList><zRepNumber>x</zRepNumber>"))});
    TRCCoreEpsonFPRegivoxRT link(QStringLiteral("127.0.0.1"), host.port, -1, 2000);
    exchange(link, QStringLiteral("<printerFiscalReceipt/>"));
    EXPECT_THROW(link.GetResponse(), EConvertError);
}
