// Company data by VAT number through the two services, against fakes on 127.0.0.1.
#include "common/core/errors.h"
#include "common/services/ricercapartitaiva.h"
#include "support/fakehttpserver.h"

#include <gtest/gtest.h>

using namespace variz;
using variz::test::FakeHttpServer;

namespace {

QByteArray soapReply(const QString& json)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<getVatDetailModelResponse xmlns=\"http://tempuri.org/\"><getVatDetailModelResult>"
           + json.toHtmlEscaped().toUtf8() + "</getVatDetailModelResult></getVatDetailModelResponse></soap:Body></soap:Envelope>";
}

class RicercaPartitaIvaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.reply("/Api/CheckVatService.asmx", 200, "text/xml",
                     soapReply(R"({"Result":"success","Response":"{\"Name\":\"Rossi Srl\",\"Valid\":\"true\"}"})"));
        server.reply("/cs/authenticate", 200, "application/json", R"({"token":"t"})");
        server.reply("/cs/companies", 200, "application/json", R"({"totalSize":1,"companies":[{"name":"Rossi Srl"}]})");
    }
    void TearDown() override { SetCreditSafeAccountSource({}); }
    QString vatUrl() const { return server.url("/Api/CheckVatService.asmx"); }
    TCreditSafeAccount account() const { return {server.url("/cs"), "hotel", "pw"}; }

    FakeHttpServer server;
};

} // namespace

TEST_F(RicercaPartitaIvaTest, BlankNumbersAreRefusedBeforeAnyNetworkAccess)
{
    SetCreditSafeAccountSource([this] { return account(); });
    for (const QString& vat : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")}) {
        for (int service = 0; service < 4; ++service) {
            try {
                if (service == 0)
                    RicercaPartitaIva("IT", vat);
                else if (service == 1)
                    RicercaPartitaIva("IT", vat, vatUrl());
                else if (service == 2)
                    RicercaPartitaIvaCreditSafe("IT", vat);
                else
                    RicercaPartitaIvaCreditSafe("IT", vat, account());
                ADD_FAILURE() << "accepted by service " << service;
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Inserire la Partita IVA!"));
            }
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RicercaPartitaIvaTest, NumberWithBlanksGoesAsTyped)
{
    const auto vat = RicercaPartitaIva("IT", QStringLiteral(" 01234567890 "), vatUrl());
    EXPECT_EQ(vat->Name, QStringLiteral("Rossi Srl"));
    EXPECT_TRUE(server.requests().back().body.contains("<vatNumber> 01234567890 </vatNumber>"));

    const auto cs = RicercaPartitaIvaCreditSafe("IT", QStringLiteral(" 01234567890 "), account());
    EXPECT_EQ(cs->companies.front().name, QStringLiteral("Rossi Srl"));
    EXPECT_EQ(server.requests().back().target, "/cs/companies?countries=IT&vatNo=%2001234567890%20");
}

TEST_F(RicercaPartitaIvaTest, CreditSafeReadsTheRegisteredAccount)
{
    EXPECT_THROW(RicercaPartitaIvaCreditSafe("IT", "1"), Exception);
    SetCreditSafeAccountSource([this] { return account(); });
    EXPECT_EQ(RicercaPartitaIvaCreditSafe("IT", "1")->totalSize, 1);
    EXPECT_TRUE(server.requests().front().body.contains("\"username\":\"hotel\""));
}
