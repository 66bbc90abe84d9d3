// The VAT-number check client against a fake SOAP service on 127.0.0.1.
#include "common/json/jsonrestapi.h"
#include "common/json/jsonvalue.h"
#include "common/services/checkvatserviceapi.h"
#include "support/fakehttpserver.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace variz;
using variz::test::FakeHttpServer;

namespace {

const QByteArray Path = "/Api/CheckVatService.asmx";

// The SOAP reply carrying the JSON text as the operation's result.
QByteArray soapReply(const QString& json)
{
    QString escaped = json.toHtmlEscaped();
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<getVatDetailModelResponse xmlns=\"http://tempuri.org/\"><getVatDetailModelResult>"
           + escaped.toUtf8()
           + "</getVatDetailModelResult></getVatDetailModelResponse></soap:Body></soap:Envelope>";
}

QString outer(const QString& result, const QString& errors, const QString& payload)
{
    return QStringLiteral("{\"Result\":\"%1\",\"Errors\":\"%2\",\"Stacktrace\":\"\",\"Warnings\":\"\",\"Response\":%3}")
        .arg(result, errors, payload);
}

// Elements of the request envelope: "namespace|local name" -> own text.
std::map<QString, QString> elements(const QByteArray& xml)
{
    std::map<QString, QString> out;
    std::vector<QString> open;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            open.push_back(r.namespaceUri().toString() + u'|' + r.name().toString());
            out[open.back()];
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty())
                out[open.back()] += r.text().toString();
            break;
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        default:
            break;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

class CheckVatServiceApiTest : public ::testing::Test
{
protected:
    std::unique_ptr<TVatDetailModel> ask(const QString& vat, const QString& user = {}, const QString& password = {})
    {
        return TCheckVatServiceApi(user, password, server.url(QString::fromLatin1(Path))).GetVatDetail("IT", vat);
    }
    FakeHttpServer server;
};

} // namespace

TEST_F(CheckVatServiceApiTest, SendsTheSoapCallAndTrimsTheAnswer)
{
    const QString payload = QStringLiteral(
        "{\"VatNumber\":\"01234567890\",\"Valid\":\"true\",\"Name\":\"  Albergo Bellavista S.R.L. \\t\","
        "\"Address\":\"VIA ROMA 1\",\"RawAddress\":\"VIA ROMA 1\\n47921 RIMINI RN\",\"CountryCode\":\"IT\","
        "\"Cap\":\"   \",\"City\":\"RIMINI\",\"RequestDate\":\"2024-07-01\",\"ResponseMessage\":\"ok\"}");
    server.reply(Path, 200, "text/xml; charset=utf-8", soapReply(outer("success", "", JsonQuote(payload, JsonEscape::Plain))));

    const auto model = ask(QStringLiteral(" 01234567890 "));
    EXPECT_EQ(model->Name, QStringLiteral("Albergo Bellavista S.R.L."));
    EXPECT_EQ(model->Cap, QString());
    EXPECT_EQ(model->Province, QString()) << "missing key";
    EXPECT_EQ(model->Valid, QStringLiteral("true"));
    EXPECT_EQ(model->CountryCode, QStringLiteral("IT"));
    EXPECT_EQ(model->RawAddress, QStringLiteral("VIA ROMA 1\n47921 RIMINI RN"));
    EXPECT_EQ(model->RequestDate, QStringLiteral("2024-07-01"));

    ASSERT_EQ(server.requests().size(), 1u);
    const auto& r = server.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path(), Path);
    EXPECT_EQ(r.header("content-type"), "text/xml; charset=utf-8");
    EXPECT_EQ(r.header("soapaction"), "\"http://tempuri.org/getVatDetailModel\"");
    const auto e = elements(r.body);
    const QString ns = QStringLiteral("http://tempuri.org/|");
    EXPECT_EQ(e.at(ns + "countryCode"), QStringLiteral("IT"));
    EXPECT_EQ(e.at(ns + "vatNumber"), QStringLiteral(" 01234567890 ")) << "sent as given";
    ASSERT_TRUE(e.count(ns + "UserName")) << "empty header elements are sent";
    EXPECT_EQ(e.at(ns + "UserName"), QString());
    EXPECT_EQ(e.at(ns + "Password"), QString());
    EXPECT_TRUE(e.count(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/|Header")));
}

TEST_F(CheckVatServiceApiTest, CredentialsTravelInTheHeader)
{
    server.reply(Path, 200, "text/xml", soapReply(outer("success", "", "\"{}\"")));
    ask("1", QStringLiteral("hotel"), QString::fromUtf16(u"p\u00E0ss<&>"));
    const auto e = elements(server.requests().front().body);
    EXPECT_EQ(e.at("http://tempuri.org/|UserName"), QStringLiteral("hotel"));
    EXPECT_EQ(e.at("http://tempuri.org/|Password"), QString::fromUtf16(u"p\u00E0ss<&>"));
}

TEST_F(CheckVatServiceApiTest, Failures)
{
    struct Case { const char* name; int status; QByteArray body; QString message; };
    const Case cases[] = {
        {"Result not success", 200, soapReply(outer("error", "Partita IVA non trovata", "\"\"")),
         "Check Vat Service Response error: Partita IVA non trovata"},
        {"Result compared exactly", 200, soapReply(outer("Success", "x", "\"{}\"")), "Check Vat Service Response error: x"},
        {"result not JSON", 200, soapReply("<html>"), "JSONObject not assigned"},
        {"empty result", 200, soapReply(""), "JSONObject not assigned"},
        {"outer JSON not an object", 200, soapReply("[1]"), "JSONObject not assigned"},
        {"payload not an object", 200, soapReply(outer("success", "", "\"[]\"")), "JSONObject not assigned"},
        {"SOAP fault", 500,
         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
         "<faultcode>soap:Server</faultcode><faultstring>Server was unable to process request.</faultstring>"
         "</soap:Fault></soap:Body></soap:Envelope>",
         "Server was unable to process request."},
    };
    for (const Case& c : cases) {
        server.reply(Path, c.status, "text/xml; charset=utf-8", c.body);
        try {
            ask("01234567890");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        }
    }
}

TEST_F(CheckVatServiceApiTest, PayloadSentAsAnObjectIsReadToo)
{
    server.reply(Path, 200, "text/xml", soapReply(outer("success", "", "{\"Name\":\" Rossi \"}")));
    EXPECT_EQ(ask("1")->Name, QStringLiteral("Rossi"));
}

TEST(CheckVatServiceApi, UnreachableServiceIsAConnectionError)
{
    variz::test::ensureCoreApplication();
    TCheckVatServiceApi api({}, {}, QStringLiteral("http://127.0.0.1:1/Api/CheckVatService.asmx"));
    EXPECT_THROW(api.GetVatDetail("IT", "1"), EHTTPConnectionError);
}

TEST(CheckVatServiceApi, EmptyAddressIsTheServicesOwn)
{
    EXPECT_EQ(TCheckVatServiceApi({}, {}, {}).ServiceUrl(), QString::fromLatin1(TCheckVatServiceApi::DefaultServiceUrl));
    EXPECT_EQ(TCheckVatServiceApi({}, {}, "http://h/x").ServiceUrl(), QStringLiteral("http://h/x"));
}
