// The company-credit client against a fake REST service on 127.0.0.1: sign-in, the bearer
// token, the companies search and its failures.
#include "common/services/creditsafe.h"
#include "common/services/ecreditsafetokenerror.h"
#include "support/fakehttpserver.h"

#include <gtest/gtest.h>

using namespace variz;
using variz::test::FakeHttpServer;

namespace {

const QByteArray Auth = "/v1/authenticate";
const QByteArray Companies = "/v1/companies";
const QString Password = QString::fromUtf16(u"s3gr\u00E8to\"!");
const QByteArray Token = "eyJ0b2tlbi1kaS1wcm92YQ";

class CreditSafeTest : public ::testing::Test
{
protected:
    void SetUp() override { server.reply(Auth, 200, "application/json", "{\"token\":\"" + Token + "\"}"); }
    std::unique_ptr<TCreditSafe> client() { return std::make_unique<TCreditSafe>(server.url("/v1"), "hotel", Password); }
    FakeHttpServer server;
};

} // namespace

TEST_F(CreditSafeTest, SignsInThenSearchesWithTheToken)
{
    server.reply(Companies, 200, "application/json; charset=utf-8",
                 R"({"totalSize":1,"companies":[{"id":"IT001","country":"IT","regNo":"RN-1","safeNo":"S1",
                 "name":"Albergo Bellavista","address":{"simpleValue":"Via Roma 1, Rimini","street":"Via Roma",
                 "houseNo":"1","city":"Rimini","province":"RN","postCode":"47921"},"status":"Active",
                 "officeType":"HeadOffice","type":"Ltd","companyType":"ignored","dateOfLatestAccounts":"2023-12-31"}]})");
    const auto tsc = client();
    EXPECT_TRUE(tsc->HasToken());
    const auto result = tsc->GetCompanies("IT", "01234567890");

    ASSERT_EQ(server.requests().size(), 2u);
    const auto& signIn = server.requests()[0];
    EXPECT_EQ(signIn.method, "POST");
    EXPECT_EQ(signIn.target, Auth);
    EXPECT_FALSE(signIn.hasHeader("authorization"));
    EXPECT_EQ(signIn.header("content-type"), "application/json");
    EXPECT_EQ(signIn.header("accept"), "application/json");
    EXPECT_EQ(QString::fromUtf8(signIn.body),
              QStringLiteral("{\"username\":\"hotel\",\"password\":\"s3gr\\u00E8to\\\"!\"}"));
    const auto& search = server.requests()[1];
    EXPECT_EQ(search.method, "GET");
    EXPECT_EQ(search.target, Companies + "?countries=IT&vatNo=01234567890");
    EXPECT_EQ(search.header("authorization"), "Bearer " + Token);

    EXPECT_EQ(result->totalSize, 1);
    ASSERT_EQ(result->companies.size(), 1);
    const TCreditSafeCompanyDetail& c = result->companies.front();
    EXPECT_EQ(c.name, QStringLiteral("Albergo Bellavista"));
    EXPECT_EQ(c.companyType, QStringLiteral("Ltd")) << "from the key \"type\"";
    EXPECT_EQ(c.address.street, QStringLiteral("Via Roma"));
    EXPECT_EQ(c.address.houseNo, QStringLiteral("1"));
    EXPECT_EQ(c.address.postCode, QStringLiteral("47921"));
    EXPECT_EQ(c.address.province, QStringLiteral("RN"));
    EXPECT_EQ(c.dateOfLatestAccounts, QStringLiteral("2023-12-31"));
}

TEST_F(CreditSafeTest, VatNumberIsEncodedAsOneQueryValue)
{
    server.reply(Companies, 200, "application/json", R"({"totalSize":0,"companies":[]})");
    const auto result = client()->GetCompanies("IT", QString::fromUtf16(u" 0123&vatNo=9 \u00E8/#"));
    EXPECT_EQ(server.requests().back().target,
              Companies + "?countries=IT&vatNo=%200123%26vatNo%3D9%20%C3%A8%2F%23");
    EXPECT_EQ(result->totalSize, 0);
    EXPECT_TRUE(result->companies.isEmpty());
}

TEST_F(CreditSafeTest, ReplyMapping)
{
    server.reply(Companies, 200, "application/json", R"({"totalSize":2,"companies":[{"name":"Senza indirizzo"},{"name":"B"}]})");
    const auto result = client()->GetCompanies("IT", "1");
    ASSERT_EQ(result->companies.size(), 2);
    const TCreditSafeCompanyDetail& c = result->companies.front();
    EXPECT_EQ(c.name, QStringLiteral("Senza indirizzo"));
    EXPECT_TRUE(c.address.street.isEmpty() && c.address.city.isEmpty() && c.address.postCode.isEmpty());
    EXPECT_EQ(result->companies.back().name, QStringLiteral("B"));
}

TEST_F(CreditSafeTest, SignInFailures)
{
    struct Case { const char* name; int status; QByteArray body; };
    const Case cases[] = {
        {"refused", 401, R"({"message":"Invalid credentials"})"},
        {"no token in the reply", 200, R"({"message":"ok"})"},
        {"empty token", 200, R"({"token":""})"},
        {"reply not JSON", 200, "<html/>"},
    };
    for (const Case& c : cases) {
        server.reply(Auth, c.status, "application/json", c.body);
        try {
            client();
            ADD_FAILURE() << c.name << ": signed in";
        } catch (const ECreditSafeTokenError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Credit Safe, Errore richiesta token")) << c.name;
            EXPECT_FALSE(e.Cause().contains(Password)) << c.name;
        }
    }
    const size_t asked = server.requests().size();
    EXPECT_EQ(asked, std::size(cases)) << "no search without a token";
}

TEST_F(CreditSafeTest, SignInOnAnUnreachableServiceIsATokenError)
{
    EXPECT_THROW(TCreditSafe("http://127.0.0.1:1/v1", "hotel", Password), ECreditSafeTokenError);
}

TEST_F(CreditSafeTest, SearchFailures)
{
    struct Case { const char* name; int status; QByteArray body; bool hangUp; QString message; };
    const Case cases[] = {
        {"HTTP error", 500, "Internal error", false, "Error Message:Internal error"},
        {"not a JSON object", 200, "[]", false, "JSONObject not assigned"},
        {"closed without a reply", 0, {}, true, "JSONObject not assigned"},
    };
    const auto tsc = client();
    for (const Case& c : cases) {
        if (c.hangUp)
            server.hangUp(Companies);
        else
            server.reply(Companies, c.status, "application/json", c.body);
        try {
            tsc->GetCompanies("IT", "1");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), c.message) << c.name;
        }
    }
}
