#include "common/core/errors.h"
#include "common/xml/xmlnode.h"
#include "common/xml/xmlobjectlist.h"
#include "common/xml/xmlroutines.h"
#include "common/xml/xmlserializer.h"

#include <gtest/gtest.h>

using namespace variz;

namespace {

class TPaymentMethod : public TXmlObject
{
public:
    explicit TPaymentMethod(QString amount) : Amount(std::move(amount)) {}
    QString ClassName() const override { return QStringLiteral("TPaymentMethod"); }
    std::optional<TXmlElementName> ElementName() const override { return TXmlElementName(QStringLiteral("PaymentMethod")); }
    void GetProperties(QList<TXmlProperty>& p) const override
    {
        p << TXmlProperty::String(QStringLiteral("Amount"), Amount).WithOption(true, false, false);
    }
    QString Amount;
};

class TShop : public TXmlObject
{
public:
    QString ClassName() const override { return QStringLiteral("TShop"); }
    void GetProperties(QList<TXmlProperty>& p) const override
    {
        p << TXmlProperty::String(QStringLiteral("ShopName"), Name).WithElementName(QStringLiteral("Name"))
          << TXmlProperty::Integer(QStringLiteral("Till"), Till);
    }
    QString Name;
    int Till = 0;
};

class TBaseRequest : public TXmlObject
{
public:
    void GetProperties(QList<TXmlProperty>& p) const override
    {
        p << TXmlProperty::String(QStringLiteral("Version"), Version);
    }
    QString Version = QStringLiteral("2");
};

class TChequeRequest : public TBaseRequest
{
public:
    QString ClassName() const override { return QStringLiteral("TChequeRequest"); }
    std::optional<TXmlElementName> ElementName() const override
    {
        if (Named)
            return TXmlElementName(QStringLiteral("Message"));
        return std::nullopt;
    }
    void GetProperties(QList<TXmlProperty>& p) const override
    {
        p << TXmlProperty::String(QStringLiteral("Code"), Code)
          << TXmlProperty::Object(QStringLiteral("Shop"), Shop)
          << TXmlProperty::Object(QStringLiteral("Payments"), &Payments);
        TBaseRequest::GetProperties(p);
    }
    bool Named = true;
    QString Code;
    const TShop* Shop = nullptr;
    TXmlObjectList<TPaymentMethod> Payments;
};

// The document read back with the system's own tree, compact.
QString compact(const QString& document)
{
    return TXMLNode::CreateFromXMLSource(StripXMLPrologAndComments(document))->AsXML();
}

TEST(XmlSerializer, WritesTheRequestShape)
{
    TShop shop;
    shop.Name = QStringLiteral("A & B <Srl>");
    TChequeRequest request;
    request.Code = QStringLiteral("X1");
    request.Shop = &shop;
    for (const char* amount : {"x", "y", "z"})
        request.Payments.Add(std::make_unique<TPaymentMethod>(QString::fromUtf8(amount)));

    TXmlSerializer serializer;
    const QString document = serializer.Serialize(&request);
    EXPECT_TRUE(document.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\n<Message>\n"))) << document.toStdString();
    EXPECT_TRUE(document.contains(QStringLiteral("<Name>A &amp; B &lt;Srl&gt;</Name>"))) << document.toStdString();
    EXPECT_EQ(compact(document),
              QStringLiteral("<Message><Code>X1</Code><Shop><Name>A &amp; B &lt;Srl&gt;</Name><Till>0</Till></Shop>"
                             "<Payments><PaymentMethod>z</PaymentMethod><PaymentMethod>y</PaymentMethod>"
                             "<PaymentMethod>x</PaymentMethod></Payments><Version>2</Version></Message>"));
    // One element per line, nested ones indented.
    EXPECT_TRUE(document.contains(QStringLiteral("\n  <Payments>\n    <PaymentMethod>z</PaymentMethod>\n")))
        << document.toStdString();
}

TEST(XmlSerializer, EmptyValuesAndMissingObjectsWriteNothing)
{
    TShop emptyShop;
    TChequeRequest request;
    request.Named = false;
    request.Version.clear();
    TXmlSerializer serializer;
    EXPECT_EQ(compact(serializer.Serialize(&request)), QStringLiteral("<TChequeRequest><Payments/></TChequeRequest>"));
    request.Shop = &emptyShop;
    EXPECT_EQ(compact(serializer.Serialize(&request)),
              QStringLiteral("<TChequeRequest><Shop><Till>0</Till></Shop><Payments/></TChequeRequest>"));
}

class TValues : public TXmlObject
{
public:
    QString ClassName() const override { return QStringLiteral("TValues"); }
    void GetProperties(QList<TXmlProperty>& p) const override { p << properties; }
    QList<TXmlProperty> properties;
};

TEST(XmlSerializer, ValuesUseTheRegionalSettings)
{
    TValues values;
    values.properties
        << TXmlProperty::Integer(QStringLiteral("I"), -42) << TXmlProperty::Boolean(QStringLiteral("T"), true)
        << TXmlProperty::Boolean(QStringLiteral("F"), false)
        << TXmlProperty::Enumeration(QStringLiteral("E"), QStringLiteral("tdFattura"))
        << TXmlProperty::Float(QStringLiteral("D"), 1.5)
        << TXmlProperty::Money(QStringLiteral("M"), Currency::fromRaw(125000))
        << TXmlProperty::Date(QStringLiteral("Dt"), EncodeDate(2024, 2, 29))
        << TXmlProperty::Time(QStringLiteral("Tm"), EncodeTime(9, 5, 7))
        << TXmlProperty::DateTime(QStringLiteral("Ts"), EncodeDate(2024, 2, 29) + EncodeTime(9, 5, 7))
        << TXmlProperty::DateTime(QStringLiteral("Td"), EncodeDate(2024, 2, 29))
        << TXmlProperty::String(QStringLiteral("S"), QStringLiteral("v")).WithOption(false, true, true);
    TXmlSerializer serializer;
    EXPECT_EQ(compact(serializer.Serialize(&values)),
              QStringLiteral("<TValues><I>-42</I><T>True</T><F>False</F><E>tdFattura</E><D>1,5</D><M>12,5</M>"
                             "<Dt>29/02/2024</Dt><Tm>09:05:07</Tm><Ts>29/02/2024 09:05:07</Ts><Td>29/02/2024</Td>"
                             "<S>v</S></TValues>"));
}

TEST(XmlSerializer, UnsupportedTypeStopsTheCall)
{
    TValues values;
    values.properties << TXmlProperty::String(QStringLiteral("S"), QStringLiteral("kept"))
                      << TXmlProperty::Int64(QStringLiteral("Big"), 1);
    TXmlSerializer serializer;
    try {
        serializer.Serialize(&values);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("objectProperty.PropertyType.TypeKind 16 is not supported!"));
    }
    EXPECT_EQ(serializer.SerializedValue(), QStringLiteral("<TValues><S>kept</S>"));

    values.properties = {TXmlProperty::Other(QStringLiteral("R"), TTypeKind::tkRecord)};
    EXPECT_THROW(serializer.Serialize(&values), Exception);
}

TEST(XmlSerializer, TextTheXmlLayerCannotReadIsAnError)
{
    TValues values;
    values.properties << TXmlProperty::String(QStringLiteral("S"), QStringLiteral("x")).WithElementName(QStringLiteral("bad name"));
    TXmlSerializer serializer;
    EXPECT_THROW(serializer.Serialize(&values), Exception);
    EXPECT_THROW(serializer.Serialize(nullptr), Exception);
}

} // namespace
