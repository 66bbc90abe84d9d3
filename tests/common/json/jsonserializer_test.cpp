#include "common/json/jsonserializer.h"

#include "support/printers.h"
#include "testhelpers.h"

#include <gtest/gtest.h>

using namespace variz;

namespace {

const QString unit = QStringLiteral("uPortalTests");

class TRoomInfo : public TPersistentObject
{
    VARIZ_PERSISTENT_CLASS
public:
    QString Code;
    int Beds = 0;
};

class TOtherUnitInfo : public TPersistentObject
{
    VARIZ_PERSISTENT_CLASS
public:
    QString Note;
};

class TRateValue : public TPersistentObject
{
    VARIZ_PERSISTENT_CLASS
public:
    int Availability = 0;
    QString RateCode;
};

class TPortalRate : public TRateValue
{
    VARIZ_PERSISTENT_CLASS
public:
    bool Closed = false;
    std::unique_ptr<TRoomInfo> Room;
    std::unique_ptr<TOtherUnitInfo> Other;
};

} // namespace

VARIZ_DEFINE_CLASS_INFO(TRoomInfo, TClassInfoBuilder<TRoomInfo>(unit, QStringLiteral("TRoomInfo"))
                                       .String(QStringLiteral("Code"), &TRoomInfo::Code)
                                       .Integer(QStringLiteral("Beds"), &TRoomInfo::Beds))
VARIZ_DEFINE_CLASS_INFO(TOtherUnitInfo,
                        TClassInfoBuilder<TOtherUnitInfo>(QStringLiteral("uElsewhere"), QStringLiteral("TOtherUnitInfo"))
                            .String(QStringLiteral("Note"), &TOtherUnitInfo::Note))
VARIZ_DEFINE_CLASS_INFO(TRateValue, TClassInfoBuilder<TRateValue>(unit, QStringLiteral("TRateValue"))
                                        .Integer(QStringLiteral("Availability"), &TRateValue::Availability)
                                        .String(QStringLiteral("RateCode"), &TRateValue::RateCode))
VARIZ_DEFINE_CLASS_INFO(TPortalRate,
                        TClassInfoBuilder<TPortalRate>(unit, QStringLiteral("TPortalRate"), &TRateValue::StaticClassInfo())
                            .Boolean(QStringLiteral("Closed"), &TPortalRate::Closed)
                            .Object(QStringLiteral("Room"), &TPortalRate::Room)
                            .Object(QStringLiteral("Other"), &TPortalRate::Other))

TEST(JsonSerializer, ScalarsAreStringsAfterABraceAndASpace)
{
    TRateValue rate;
    rate.Availability = 5;
    rate.RateCode = QStringLiteral("BAR");
    TJsonSerializer s(unit);
    EXPECT_EQ(s.Serialize(TRateValue::StaticClassInfo(), &rate), QStringLiteral(R"({ "Availability":"5","RateCode":"BAR"})"));
    EXPECT_EQ(s.Serialize(TRateValue::StaticClassInfo(), nullptr), QStringLiteral("{ }"));
}

TEST(JsonSerializer, OwnPropertiesFirstAndNestedObjects)
{
    TPortalRate rate;
    rate.Availability = -2;
    rate.RateCode = QStringLiteral("a\"b\\c/\u00E8\n");
    rate.Closed = true;
    rate.Room = std::make_unique<TRoomInfo>();
    rate.Room->Code = QStringLiteral("101");
    rate.Room->Beds = 2;
    rate.Other = std::make_unique<TOtherUnitInfo>();
    TJsonSerializer s(unit);
    const QString json = s.Serialize(TPortalRate::StaticClassInfo(), &rate);
    EXPECT_EQ(json, QString::fromUtf16(u"{ \"Closed\":\"True\",\"Room\":{\"Code\":\"101\",\"Beds\":\"2\"},\"Other\":{},"
                                       u"\"Availability\":\"-2\",\"RateCode\":\"a\\\"b\\\\c/\u00E8\\n\"}"));

    rate.Room.reset();
    s.SetLowerCaseFirstPropertyChar(true);
    EXPECT_TRUE(s.Serialize(TPortalRate::StaticClassInfo(), &rate)
                    .startsWith(QStringLiteral(R"({ "closed":"True","room":{},"other":{},"availability":"-2",)")));

    // and it reads back (names as written, first letters kept)
    s.SetLowerCaseFirstPropertyChar(false);
    auto back = s.Deserialize<TPortalRate>(json);
    EXPECT_EQ(back->RateCode, rate.RateCode);
    EXPECT_EQ(back->Availability, -2);
    EXPECT_TRUE(back->Closed);
    ASSERT_TRUE(back->Room);
    EXPECT_EQ(back->Room->Beds, 2);
    EXPECT_FALSE(back->Other); // not a class of the unit
    EXPECT_EQ(s.Warnings(), QString());
}

TEST(JsonSerializer, ReadingIgnoresTheLowerCaseSwitch)
{
    TJsonSerializer s(unit);
    s.SetLowerCaseFirstPropertyChar(true);
    auto rate = s.Deserialize<TRateValue>(QStringLiteral(R"({"rateCode":"x","RateCode":"y","Availability":1})"));
    EXPECT_EQ(rate->RateCode, QStringLiteral("y"));
}

TEST(JsonSerializer, EmptyTextGivesAnEmptyObjectWithoutWarnings)
{
    TJsonSerializer s(unit);
    auto rate = s.Deserialize<TRateValue>(QString());
    EXPECT_EQ(rate->Availability, 0);
    EXPECT_EQ(rate->RateCode, QString());
    EXPECT_EQ(s.Warnings(), QString());
}

TEST(JsonSerializer, MissingKeysAreWarningsThatAccumulate)
{
    TJsonSerializer s(unit);
    s.Deserialize<TRateValue>(QStringLiteral("{}"));
    const QString once = QStringLiteral("Mapping mismatch class model -> json property name:Availability\r\n"
                                        "Mapping mismatch class model -> json property name:RateCode\r\n");
    EXPECT_EQ(s.Warnings(), once);
    s.Deserialize<TRateValue>(QStringLiteral(R"({"Availability":"3"})"));
    EXPECT_EQ(s.Warnings(), once + QStringLiteral("Mapping mismatch class model -> json property name:RateCode\r\n"));
}

TEST(JsonSerializer, ScalarConversions)
{
    struct Case
    {
        const char* json;
        int availability;
        bool closed;
        const char* rateCode;
    } cases[] = {
        {R"({"Availability":"x","Closed":1,"RateCode":12.50})", 0, true, "12.50"},
        {R"({"Availability":7,"Closed":"true","RateCode":true})", 7, true, "true"},
        {R"({"Availability":"8","Closed":"FALSE","RateCode":null})", 8, false, ""},
        {R"({"Availability":1.5,"Closed":"maybe","RateCode":"z"})", 0, false, "z"},
    };
    TJsonSerializer s(unit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto rate = s.Deserialize<TPortalRate>(QString::fromLatin1(c.json));
        EXPECT_EQ(rate->Availability, c.availability);
        EXPECT_EQ(rate->Closed, c.closed);
        EXPECT_EQ(rate->RateCode, QString::fromLatin1(c.rateCode));
    }
}

TEST(JsonSerializer, NestedObjectsNullOrMissing)
{
    TJsonSerializer s(unit);
    auto withNull = s.Deserialize<TPortalRate>(QStringLiteral(R"({"Room":null,"Other":null})"));
    EXPECT_FALSE(withNull->Room);

    TJsonSerializer s2(unit);
    auto missing = s2.Deserialize<TPortalRate>(QStringLiteral(R"({"Availability":1,"RateCode":"","Closed":0})"));
    ASSERT_TRUE(missing->Room);
    EXPECT_EQ(missing->Room->Beds, 0);
    EXPECT_FALSE(missing->Other);
    EXPECT_EQ(s2.Warnings(), QStringLiteral("Mapping mismatch JSON string model -> json property name:Room\r\n"
                                            "Mapping mismatch JSON string model -> json property name:Other\r\n"));

    // a nested value that is no object is skipped
    auto wrong = s.Deserialize<TPortalRate>(QStringLiteral(R"({"Room":"x","Availability":4})"));
    EXPECT_FALSE(wrong->Room);
    EXPECT_EQ(wrong->Availability, 4);
}

TEST(JsonSerializer, BadTextRaises)
{
    TJsonSerializer s(unit);
    EXPECT_EQ(MessageOf([&] { s.Deserialize<TRateValue>(QStringLiteral("{\"a\":")); }),
              QStringLiteral("Formato JSON non corretto o non riconosciuto dal parser interno."));
    EXPECT_EQ(MessageOf([&] { s.Deserialize<TRateValue>(QStringLiteral("[1]")); }), QStringLiteral("Invalid class typecast"));
}

TEST(JsonSerializer, Dump)
{
    TPortalRate rate;
    rate.Availability = 3;
    rate.RateCode = QStringLiteral("NR");
    rate.Room = std::make_unique<TRoomInfo>();
    rate.Room->Code = QStringLiteral("7");
    TJsonSerializer s(unit);
    const QString dashes(14, u'-');
    EXPECT_EQ(s.GetAllPropertiesClassValues(TPortalRate::StaticClassInfo(), &rate),
              dashes + "uPortalTests.TPortalRate" + dashes + "\r\nbegin\r\n"
                  "property Closed: Boolean:False\r\n"
                  + dashes + "uPortalTests.TRoomInfo" + dashes + "\r\nbegin\r\n"
                  "property Code: string:7\r\n"
                  "property Beds: Integer:0\r\n"
                  "end\r\n"
                  "property Availability: Integer:3\r\n"
                  "property RateCode: string:NR\r\n"
                  "end\r\n");
}
