#pragma once
// One property of a model object as the XML serialiser walks it: its name, the kind of its
// type, its value and the element attributes attached to it.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/xml/xmlelementname.h"
#include "common/xml/xmlelementoption.h"
#include <QString>
#include <optional>

namespace variz {

class TXmlObject;

// The kinds of a property's type; their numbers appear in the unsupported-type message.
enum class TTypeKind {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64,
    tkDynArray, tkUString, tkClassRef, tkPointer, tkProcedure
};

class TXmlProperty
{
public:
    // How a floating-point value is turned into text.
    enum class FloatType { Double, Date, Time, DateTime, Currency };

    static TXmlProperty Integer(const QString& name, int value);
    static TXmlProperty Int64(const QString& name, qint64 value);
    static TXmlProperty Boolean(const QString& name, bool value);
    static TXmlProperty Enumeration(const QString& name, const QString& identifier);
    static TXmlProperty Float(const QString& name, double value);
    static TXmlProperty Date(const QString& name, TDateTime value);
    static TXmlProperty Time(const QString& name, TDateTime value);
    static TXmlProperty DateTime(const QString& name, TDateTime value);
    static TXmlProperty Money(const QString& name, Currency value);
    static TXmlProperty String(const QString& name, const QString& value);
    // An object-valued property; nullptr when it holds no object. Not owned.
    static TXmlProperty Object(const QString& name, const TXmlObject* value);
    // A property of any other type (sets, records, arrays...): the serialiser refuses it.
    static TXmlProperty Other(const QString& name, TTypeKind kind);

    TXmlProperty& WithElementName(const QString& text);
    TXmlProperty& WithOption(bool onlyValue, bool omitNode, bool isXmlAttribute);

    const QString& Name() const { return m_name; }
    TTypeKind Kind() const { return m_kind; }
    FloatType FloatKind() const { return m_floatType; }
    const std::optional<TXmlElementName>& ElementName() const { return m_elementName; }
    const std::optional<TXmlElementOption>& ElementOption() const { return m_option; }
    qint64 IntegerValue() const { return m_integer; }
    double FloatValue() const { return m_float; }
    Currency MoneyValue() const { return m_money; }
    // The string value, or the identifier of an enumeration.
    const QString& TextValue() const { return m_text; }
    const TXmlObject* ObjectValue() const { return m_object; }

private:
    TXmlProperty(const QString& name, TTypeKind kind) : m_name(name), m_kind(kind) {}

    QString m_name;
    TTypeKind m_kind;
    FloatType m_floatType = FloatType::Double;
    qint64 m_integer = 0;
    double m_float = 0;
    Currency m_money;
    QString m_text;
    const TXmlObject* m_object = nullptr;
    std::optional<TXmlElementName> m_elementName;
    std::optional<TXmlElementOption> m_option;
};

} // namespace variz
