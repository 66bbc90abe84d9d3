#pragma once
// Turns a model object graph into an XML document: each object an element, each simple
// property a child element holding its value as text, each object property a nested element,
// each list an element holding its items.
#include "common/core/formatsettings.h"
#include "common/xml/xmlobject.h"
#include <QString>

namespace variz {

class TXmlSerializer
{
public:
    // Values are written with these regional settings (decimal separator, date and time forms).
    explicit TXmlSerializer(const TFormatSettings& formatSettings = TFormatSettings::Italian());

    // The indented document, declaration first. Raises on an unsupported property type and
    // when the built text is not well-formed XML.
    QString Serialize(const TXmlObject* parObject);

    // Appends the object's element, named after its class.
    void GetXmlFromObject(const TXmlObject* parObject);
    // Appends the object's element, named after the property that holds it.
    void GetXmlFromObject(const TXmlObject* parObject, const TXmlProperty& rttiPropertyObject);
    // Appends the object's list items or properties without an enclosing element.
    void GetXmlFromObjectContent(const TXmlObject* parObject);

    // The text built so far; a failed Serialize leaves its partial text here.
    const QString& SerializedValue() const { return FSerializedValue; }

private:
    QString valueText(const TXmlProperty& property) const;
    static QString reformat(const QString& text);

    TFormatSettings m_formatSettings;
    QString FSerializedValue;
};

} // namespace variz
