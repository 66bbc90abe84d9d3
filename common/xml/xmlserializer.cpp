#include "common/xml/xmlserializer.h"

#include "common/core/errors.h"
#include "common/xml/xmlroutines.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace variz {

namespace {

QString classElementName(const TXmlObject& object)
{
    const auto name = object.ElementName();
    return name ? name->Text() : object.ClassName();
}

QString propertyElementName(const TXmlProperty& property)
{
    return property.ElementName() ? property.ElementName()->Text() : property.Name();
}

} // namespace

TXmlSerializer::TXmlSerializer(const TFormatSettings& formatSettings) : m_formatSettings(formatSettings) {}

QString TXmlSerializer::Serialize(const TXmlObject* parObject)
{
    if (!parObject)
        throw Exception(QStringLiteral("Parametri errati!"));
    FSerializedValue.clear();
    GetXmlFromObject(parObject);
    FSerializedValue.prepend(QLatin1String("<?xml version='1.0' ?>"));
    return reformat(FSerializedValue);
}

void TXmlSerializer::GetXmlFromObject(const TXmlObject* parObject)
{
    if (!parObject)
        return;
    const QString name = classElementName(*parObject);
    FSerializedValue += u'<' + name + u'>';
    GetXmlFromObjectContent(parObject);
    FSerializedValue += QLatin1String("</") + name + u'>';
}

void TXmlSerializer::GetXmlFromObject(const TXmlObject* parObject, const TXmlProperty& rttiPropertyObject)
{
    if (!parObject)
        return;
    const QString name = propertyElementName(rttiPropertyObject);
    FSerializedValue += u'<' + name + u'>';
    GetXmlFromObjectContent(parObject);
    FSerializedValue += QLatin1String("</") + name + u'>';
}

void TXmlSerializer::GetXmlFromObjectContent(const TXmlObject* parObject)
{
    if (!parObject)
        return;
    if (parObject->HasToArray()) {
        // The system writes a list's items from the last to the first.
        const QList<const TXmlObject*> items = parObject->ToArray();
        for (auto i = items.size(); i-- > 0;)
            GetXmlFromObject(items.at(i));
        return;
    }
    QList<TXmlProperty> properties;
    parObject->GetProperties(properties);
    for (const TXmlProperty& property : properties) {
        switch (property.Kind()) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkEnumeration:
        case TTypeKind::tkFloat:
        case TTypeKind::tkString:
        case TTypeKind::tkUString: {
            const QString text = valueText(property);
            if (text.isEmpty())
                break;
            if (property.ElementOption() && property.ElementOption()->OnlyValue()) {
                FSerializedValue += XMLEscape(text);
            } else {
                const QString name = propertyElementName(property);
                FSerializedValue += u'<' + name + u'>' + XMLEscape(text) + QLatin1String("</") + name + u'>';
            }
            break;
        }
        case TTypeKind::tkClass:
            GetXmlFromObject(property.ObjectValue(), property);
            break;
        default:
            throw Exception(QStringLiteral("objectProperty.PropertyType.TypeKind %1 is not supported!")
                                .arg(int(property.Kind())));
        }
    }
}

QString TXmlSerializer::valueText(const TXmlProperty& property) const
{
    switch (property.Kind()) {
    case TTypeKind::tkInteger:
        return QString::number(property.IntegerValue());
    case TTypeKind::tkFloat:
        switch (property.FloatKind()) {
        case TXmlProperty::FloatType::Double:
            return FloatToStr(property.FloatValue(), m_formatSettings);
        case TXmlProperty::FloatType::Currency:
            return CurrToStr(property.MoneyValue(), m_formatSettings);
        case TXmlProperty::FloatType::Date:
            return FormatDateTime(m_formatSettings.ShortDateFormat, property.FloatValue(), m_formatSettings);
        case TXmlProperty::FloatType::Time:
            return FormatDateTime(m_formatSettings.LongTimeFormat, property.FloatValue(), m_formatSettings);
        case TXmlProperty::FloatType::DateTime: {
            // The date always; the time only when there is one.
            QString text = FormatDateTime(m_formatSettings.ShortDateFormat, property.FloatValue(), m_formatSettings);
            if (TimeOf(property.FloatValue()) != 0)
                text += u' ' + FormatDateTime(m_formatSettings.LongTimeFormat, property.FloatValue(), m_formatSettings);
            return text;
        }
        }
        return QString();
    default:
        return property.TextValue();
    }
}

// Reads the built text back and writes it one element per line, nested elements indented.
QString TXmlSerializer::reformat(const QString& text)
{
    QXmlStreamReader reader(text);
    QString out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument(reader.documentVersion().isEmpty() ? QStringLiteral("1.0")
                                                                        : reader.documentVersion().toString());
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement:
            writer.writeStartElement(reader.name().toString());
            writer.writeAttributes(reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw Exception(QStringLiteral("%1 (riga %2, colonna %3)")
                            .arg(reader.errorString())
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber()));
    return out;
}

} // namespace variz
