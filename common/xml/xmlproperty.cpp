#include "common/xml/xmlproperty.h"

namespace variz {

TXmlProperty TXmlProperty::Integer(const QString& name, int value)
{
    TXmlProperty p(name, TTypeKind::tkInteger);
    p.m_integer = value;
    return p;
}

TXmlProperty TXmlProperty::Int64(const QString& name, qint64 value)
{
    TXmlProperty p(name, TTypeKind::tkInt64);
    p.m_integer = value;
    return p;
}

TXmlProperty TXmlProperty::Boolean(const QString& name, bool value)
{
    return Enumeration(name, value ? QStringLiteral("True") : QStringLiteral("False"));
}

TXmlProperty TXmlProperty::Enumeration(const QString& name, const QString& identifier)
{
    TXmlProperty p(name, TTypeKind::tkEnumeration);
    p.m_text = identifier;
    return p;
}

TXmlProperty TXmlProperty::Float(const QString& name, double value)
{
    TXmlProperty p(name, TTypeKind::tkFloat);
    p.m_float = value;
    return p;
}

TXmlProperty TXmlProperty::Date(const QString& name, TDateTime value)
{
    TXmlProperty p = Float(name, value);
    p.m_floatType = FloatType::Date;
    return p;
}

TXmlProperty TXmlProperty::Time(const QString& name, TDateTime value)
{
    TXmlProperty p = Float(name, value);
    p.m_floatType = FloatType::Time;
    return p;
}

TXmlProperty TXmlProperty::DateTime(const QString& name, TDateTime value)
{
    TXmlProperty p = Float(name, value);
    p.m_floatType = FloatType::DateTime;
    return p;
}

TXmlProperty TXmlProperty::Money(const QString& name, Currency value)
{
    TXmlProperty p(name, TTypeKind::tkFloat);
    p.m_floatType = FloatType::Currency;
    p.m_money = value;
    return p;
}

TXmlProperty TXmlProperty::String(const QString& name, const QString& value)
{
    TXmlProperty p(name, TTypeKind::tkUString);
    p.m_text = value;
    return p;
}

TXmlProperty TXmlProperty::Object(const QString& name, const TXmlObject* value)
{
    TXmlProperty p(name, TTypeKind::tkClass);
    p.m_object = value;
    return p;
}

TXmlProperty TXmlProperty::Other(const QString& name, TTypeKind kind)
{
    return TXmlProperty(name, kind);
}

TXmlProperty& TXmlProperty::WithElementName(const QString& text)
{
    m_elementName.emplace(text);
    return *this;
}

TXmlProperty& TXmlProperty::WithOption(bool onlyValue, bool omitNode, bool isXmlAttribute)
{
    m_option.emplace(onlyValue, omitNode, isXmlAttribute);
    return *this;
}

} // namespace variz
