#include "host/protocol/customerobjects.h"
#include "host/protocol/orderobjects.h"
#include "host/protocol/venueobjects.h"

#include <gtest/gtest.h>

using namespace znh;

namespace {

JsonValue J(const char* text)
{
    return JsonValue::parse(QString::fromUtf8(text));
}

Currency C(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

} // namespace

struct MoneyCase
{
    const char* value;
    int64_t thousandths;
};

class HostMoney : public testing::TestWithParam<MoneyCase>
{
};

TEST_P(HostMoney, MoneyTravelsAsThousandthsCutTowardZero)
{
    EXPECT_EQ(MoneyToThousandths(C(GetParam().value)), GetParam().thousandths);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostMoney,
                         testing::Values(MoneyCase{"1.5", 1500}, MoneyCase{"12.3456", 12345},
                                         MoneyCase{"-0.0005", 0}, MoneyCase{"-1.2345", -1234},
                                         MoneyCase{"0.0004", 0}));

// A device's amounts are subtracted from the lines it read: one beyond the bound would overflow.
TEST(HostMoneyBound, AmountsBeyondATrillionReadAsZero)
{
    const auto read = [](int64_t thousandths) {
        const JsonValue value = JsonValue::number(thousandths);
        return JsonToMoney(&value);
    };
    EXPECT_EQ(read(999'999'999'999'999), C("999999999999.999"));
    EXPECT_EQ(read(-999'999'999'999'999), C("-999999999999.999"));
    EXPECT_EQ(read(1'000'000'000'000'000), Currency());
    EXPECT_EQ(read(-922'337'203'685'477'580), Currency());
}

TEST(HostOrderLine, ArticleLineWritesThousandthsAndIdsAsText)
{
    const TOrderLine line = CreateOrderLine(3, 12, 0, 0, QStringLiteral("Acqua"), C("1.5"), C("2.5"), 1, oltItem, 0,
                                            false, 0, QString(), 0, QString(), 0, 0);
    const JsonValue j = line.ToJSON();
    EXPECT_EQ(*j.find(u"amount"), JsonValue::number(int64_t(1500)));
    EXPECT_EQ(*j.find(u"price"), JsonValue::number(int64_t(2500)));
    EXPECT_EQ(*j.find(u"itemcoreid"), JsonValue::string(QStringLiteral("12")));
    EXPECT_EQ(*j.find(u"linetype"), JsonValue::string(QStringLiteral("1")));
    EXPECT_EQ(*j.find(u"components"), JsonValue::array());
}

TEST(HostOrderLine, RemovalVariationTravelsAsMinusOneThousandAndReadsBackAsQuantityMinusOne)
{
    TOrderLine line = CreateOrderLine(1, 5, 0, 0, QStringLiteral("Pizza"), C("1"), C("6"), 1, oltItem, 0, false, 0,
                                      QString(), 0, QString(), 0, 0);
    line.AddOrderVariation(2, 9, 0, 0, QStringLiteral("Senza cipolla"), 1, Currency(), Currency(), 1, 0, false, 0);
    line.AddOrderVariation(3, 10, 0, 0, QStringLiteral("Più mozzarella"), 1, C("2"), C("1"), 1, 0, false, 0);
    const JsonValue j = line.ToJSON();
    const JsonValue& variations = *j.find(u"itemvariations");
    EXPECT_EQ(*variations.at(0).find(u"amount"), JsonValue::number(int64_t(-1000)));
    EXPECT_EQ(*variations.at(1).find(u"amount"), JsonValue::number(int64_t(1000)));
    const TOrderLine read = TOrderLine::FromJSON(j);
    ASSERT_EQ(read.Variations.size(), 2u);
    EXPECT_EQ(read.Variations[0].Amount, Currency::fromUnits(-1));
    EXPECT_EQ(read.Variations[0].GetVariationType(), -1);
    EXPECT_EQ(read.Variations[1].Amount, Currency::fromUnits(1));
}

TEST(HostOrderLine, ReadingBuildsTheLineOfItsKind)
{
    const TOrderLine subtotal = TOrderLine::FromJSON(J(R"({"linetype":4,"id":8,"price":5000,"amount":3000})"));
    EXPECT_EQ(subtotal.Price, Currency());
    EXPECT_EQ(subtotal.Amount, Currency::fromUnits(1));
    const TOrderLine menu = TOrderLine::FromJSON(
        J(R"({"linetype":"5","itemcoreid":"7","amount":1000,"components":[{"linetype":1,"itemcoreid":8}]})"));
    EXPECT_EQ(menu.LineType, oltMenu);
    EXPECT_EQ(menu.ItemCoreId, 7);
    ASSERT_EQ(menu.Components.size(), 1u);
    const JsonValue written = menu.ToJSON();
    EXPECT_EQ(*written.find(u"ismenuitem"), JsonValue::boolean(true));
    EXPECT_EQ(written.find(u"components")->count(), 1);
}

TEST(HostOrderLine, AKindThatNoLineCarriesIsRefused)
{
    for (const char* text : {R"({"linetype":7})", R"({"description":"x"})"}) {
        try {
            TOrderLine::FromJSON(J(text));
            FAIL() << text;
        } catch (const EParserException& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Unknown line type ("))) << e.what();
        }
    }
}

TEST(HostOrderLine, CopiesCarryComponentsOnlyForMenuAndMixLines)
{
    TOrderLine item = CreateOrderLine(1, 5, 0, 0, "A", C("1"), C("1"), 1, oltItem, 0, false, 0, QString(), 0, QString(), 0, 0);
    item.AddOrderComponent(2, 6, 0, 0, "B", C("1"), Currency(), 1, 0, false, 0, QString(), 0);
    item.AddOrderVariation(3, 9, 0, 0, "V", 1, Currency(), Currency(), 1, 0, false, 0);
    TOrderLine menu = CreateMenuOrder(4, 7, 0, 0, "M", C("1"), C("10"), 1, false, 0, QString(), QString(), 0);
    menu.AddOrderComponent(5, 8, 0, 0, "C", C("1"), Currency(), 1, 0, false, 0, QString(), 0);
    TOrderLineList copies;
    CopyOrders({item, menu}, copies);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[0].Components.empty());
    EXPECT_EQ(copies[0].Variations.at(0).Amount, Currency::fromUnits(-1));
    EXPECT_EQ(copies[1].Components.size(), 1u);
}

TEST(HostOrderLine, BillPaymentReadsANonPositiveTotalAsZero)
{
    EXPECT_EQ(TBillPayment::FromJSON(J(R"({"total":-500})")).Total, Currency());
    EXPECT_EQ(TBillPayment::FromJSON(J(R"({"total":"2500"})")).Total, C("2.5"));
}

TEST(HostCustomer, NameIsWrittenFirstNameFirstAndReadLastNameFirst)
{
    TCustomer c;
    c.FirstName = QStringLiteral("Anna");
    c.LastName = QStringLiteral("Rossi");
    const TCustomer read = TCustomer::FromJSON(c.ToJSON());
    EXPECT_EQ(read.LastName, QStringLiteral("Anna"));
    EXPECT_EQ(read.FirstName, QStringLiteral("Rossi"));
    const TCustomer company = TCustomer::FromJSON(J(R"({"name":" Alfa Beta ","customertype":"1"})"));
    EXPECT_EQ(company.FirstName, QStringLiteral("Alfa Beta"));
    EXPECT_TRUE(company.LastName.isEmpty());
    EXPECT_TRUE(TCustomer().IsEmptyObject());
    TCustomer born;
    born.BirthDate = 1;
    EXPECT_FALSE(born.IsEmptyObject());
}

TEST(HostVenue, OperatorRightsTravelAsObjectsOfBooleansAndSurviveARoundTrip)
{
    TOperator op;
    op.Rights = (1 << 2) | (1 << 8);
    op.AllowedDocs = 1 << 5;
    const JsonValue j = op.ToJSON();
    EXPECT_EQ(j.find(u"rights")->count(), 9);
    EXPECT_EQ(*j.find(u"rights")->find(u"enablemoveitem"), JsonValue::boolean(true));
    const TOperator read = TOperator::FromJSON(j);
    EXPECT_EQ(read.Rights, op.Rights);
    EXPECT_EQ(read.AllowedDocs, op.AllowedDocs);
}

TEST(HostVenue, ParameterValueKeepsItsJsonKind)
{
    EXPECT_EQ(*TParameter("a", variz::Variant(5)).ToJSON().find(u"paramvalue"), JsonValue::number(int64_t(5)));
    EXPECT_EQ(*TParameter("a", variz::Variant(true)).ToJSON().find(u"paramvalue"), JsonValue::boolean(true));
    EXPECT_EQ(TParameter::FromJSON(J(R"({"paramvalue":"abc"})")).Value, variz::Variant(QStringLiteral("abc")));
    EXPECT_EQ(TParameter::FromJSON(J(R"({"paramvalue":null})")).Value, variz::Variant(QString()));
}

TEST(HostVenue, ResourceStateAlwaysWritesItsBillReferences)
{
    EXPECT_EQ(*TResourceState(4, rsOccupied).ToJSON().find(u"billreferenceinfolist"), JsonValue::array());
    EXPECT_EQ(*TResourceState(4, rsOccupied).ToJSON().find(u"resourcestate"), JsonValue::string(QStringLiteral("1")));
}
