// The price list of a table and the company-data look-up reading the real settings: the
// company settings store and the settings object loaded from it.
#include "common/core/errors.h"
#include "common/db/statement.h"
#include "support/fakehttpserver.h"
#include "common/services/listinotavolo.h"
#include "common/services/ricercapartitaiva.h"
#include "hotel/settings/params/parametrifixture.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/settings/seasons/creditsafeparametri.h"
#include "hotel/settings/seasons/listiniatempoparametri.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

TParamList list(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    TParamList l;
    for (const auto& [k, v] : pairs)
        l.Append(QString::fromUtf8(k), QString::fromUtf8(v));
    return l;
}

class ListiniATempoParametriTest : public variz::test::CompanyDbFixture
{
};

} // namespace

TEST_F(ListiniATempoParametriTest, SlotsAreCompanySettingsAndTheFlagsComeFromTheSettingsObject)
{
    Statement(conn(), "INSERT INTO TAVOLI (CODICE, LISTINO) VALUES (6, NULL)").execute();
    const TParamList company = list({{"R_ListiniATempo_L1_Abilita", "si"}, {"R_ListiniATempo_L1_Giorni", "1111111"},
                                     {"R_ListiniATempo_L1_Dalle", "12:00"}, {"R_ListiniATempo_L1_Alle", "15:00"}});
    // The same slot at workstation level is not a timed price list.
    const TParamList workstation = list({{"R_ListinoObbligatorio", "si"}, {"R_ListiniATempo_L2_Abilita", "si"},
                                         {"R_ListiniATempo_L2_Giorni", "1111111"}, {"R_ListiniATempo_L2_Dalle", "00:00"},
                                         {"R_ListiniATempo_L2_Alle", "23:59"}});
    variz::test::InMemorySettings settings(company, workstation);
    std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Orlevo"));
    ASSERT_TRUE(p->vo_ListinoObbligatorio);
    const TListiniATempoParametri adapter(*p, *settings.azienda);

    const TDateTime lunedi = EncodeDate(2024, 7, 1);
    EXPECT_EQ(GetListinoTavolo(0, adapter, conn(), lunedi + EncodeTime(13, 0, 0)), 1);
    EXPECT_EQ(GetListinoTavolo(0, adapter, conn(), lunedi + EncodeTime(16, 0, 0)), 0) << "mandatory list";

    p->LoadListiniATempoTavoli(QStringLiteral("1,5\n"));
    p->listiniATempo_Tavoli_Check = true;
    EXPECT_EQ(GetListinoTavolo(5, adapter, conn(), lunedi + EncodeTime(13, 0, 0)), 1);
    EXPECT_EQ(GetListinoTavolo(6, adapter, conn(), lunedi + EncodeTime(13, 0, 0)), 0);
}

TEST(CreditSafeParametri, LookUpUsesTheAccountOfTheSettingsObject)
{
    variz::test::FakeHttpServer server;
    server.reply("/cs/authenticate", 200, "application/json", R"({"token":"t"})");
    server.reply("/cs/companies", 200, "application/json", R"({"totalSize":0,"companies":[]})");

    variz::test::InMemorySettings settings(list({}), list({}));
    std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Variz"));
    p->creditSafe_EndPoint = server.url("/cs");
    p->creditSafe_Username = QStringLiteral("hotel");
    p->creditSafe_Password = QStringLiteral("pw1");
    SetCreditSafeAccountSource(CreditSafeAccountSource(*p));
    EXPECT_EQ(RicercaPartitaIvaCreditSafe("IT", "1")->totalSize, 0);
    p->creditSafe_Password = QStringLiteral("pw2"); // a reload is seen at the next look-up
    RicercaPartitaIvaCreditSafe("IT", "1");
    SetCreditSafeAccountSource({});

    ASSERT_EQ(server.requests().size(), 4u);
    EXPECT_EQ(server.requests()[0].body, R"({"username":"hotel","password":"pw1"})");
    EXPECT_EQ(server.requests()[2].body, R"({"username":"hotel","password":"pw2"})");
}
