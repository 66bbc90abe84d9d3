#include "common/json/jsonserializer.h"

#include "common/core/errors.h"
#include "common/json/jsonconvert.h"
#include "common/json/jsonvalue.h"

namespace variz {

namespace {

const QString crlf = QStringLiteral("\r\n");

int strToIntDef(const QString& text, int def)
{
    try {
        return JsonStrToInt(text);
    } catch (const EConvertError&) {
        return def;
    }
}

} // namespace

TJsonSerializer::TJsonSerializer(const QString& unitNameOfClass)
    : m_unitName(unitNameOfClass)
{
}

const TClassInfo* TJsonSerializer::FindClass(const QString& typeName) const
{
    return TTypeRegistry::Find(m_unitName + u'.' + typeName);
}

QString TJsonSerializer::LowerFirstChar(const QString& name)
{
    if (name.isEmpty())
        return name;
    return name.left(1).toLower() + name.mid(1);
}

QString TJsonSerializer::ScalarText(const TPropertyInfo& property, const TPersistentObject& object)
{
    switch (property.kind) {
    case TPropertyKind::Integer:
        return QString::number(property.getInteger(object));
    case TPropertyKind::Boolean:
        return property.getBoolean(object) ? QStringLiteral("True") : QStringLiteral("False");
    case TPropertyKind::String:
        return property.getString(object);
    case TPropertyKind::Object:
        break;
    }
    return QString();
}

QString TJsonSerializer::Serialize(const TClassInfo& parTypeInfo, const TPersistentObject* parObject)
{
    return QStringLiteral("{ ") + SerializeType(&parTypeInfo, parObject, QString());
}

QString TJsonSerializer::SerializeType(const TClassInfo* cls, const TPersistentObject* object, const QString& prefix)
{
    QString out = prefix;
    if (cls) {
        const auto properties = cls->Properties();
        const int last = int(properties.size()) - 1;
        int written = 0;
        for (const TPropertyInfo* property : properties) {
            const QString name = m_lowerCaseFirstPropertyChar ? LowerFirstChar(property->name) : property->name;
            if (!object)
                continue;
            try {
                if (property->isScalar()) {
                    out += u'"' + name + QStringLiteral("\":");
                    out += JsonQuote(ScalarText(*property, *object), JsonEscape::Plain);
                } else {
                    out += u'"' + name + QStringLiteral("\":{");
                    out = SerializeByTypeName(property->typeName, property->getObject(*object), out);
                }
                if (written < last)
                    out += u',';
                ++written;
            } catch (const std::exception&) {
                // A property that cannot be written is left out.
            }
        }
    }
    out += u'}';
    return out;
}

QString TJsonSerializer::SerializeByTypeName(const QString& typeName, const TPersistentObject* object,
                                             const QString& prefix)
{
    return SerializeType(FindClass(typeName), object, prefix);
}

std::unique_ptr<TPersistentObject> TJsonSerializer::Deserialize(const TClassInfo& parTypeInfo,
                                                                const QString& jsonString)
{
    return DeserializeType(parTypeInfo, jsonString);
}

std::unique_ptr<TPersistentObject> TJsonSerializer::DeserializeType(const TClassInfo& cls, const QString& jsonString)
{
    std::unique_ptr<TPersistentObject> result = cls.create();
    if (jsonString.isEmpty())
        return result;
    const std::optional<JsonValue> parsed = JsonValue::tryParse(jsonString);
    if (!parsed)
        throw Exception(QStringLiteral("Formato JSON non corretto o non riconosciuto dal parser interno."));
    if (!parsed->isObject())
        throw Exception(QStringLiteral("Invalid class typecast"));

    for (const TPropertyInfo* property : cls.Properties()) {
        try {
            const JsonValue* pair = parsed->find(property->name);
            if (property->isScalar()) {
                if (!pair) {
                    m_warnings += QStringLiteral("Mapping mismatch class model -> json property name:") + property->name
                                  + crlf;
                    continue;
                }
                const QString text = pair->valueText();
                switch (property->kind) {
                case TPropertyKind::Integer:
                    property->setInteger(*result, strToIntDef(text, 0));
                    break;
                case TPropertyKind::Boolean: {
                    bool value = false;
                    if (!TryJsonStrToBool(text, value))
                        value = false;
                    property->setBoolean(*result, value);
                    break;
                }
                case TPropertyKind::String:
                    property->setString(*result, text);
                    break;
                case TPropertyKind::Object:
                    break;
                }
            } else if (pair) {
                const QString nested = pair->toJSON();
                if (nested != u"null")
                    if (auto child = DeserializeByTypeName(property->typeName, nested))
                        property->setObject(*result, std::move(child));
            } else {
                m_warnings += QStringLiteral("Mapping mismatch JSON string model -> json property name:")
                              + property->name + crlf;
                const TClassInfo* childClass = FindClass(property->typeName);
                property->setObject(*result, childClass ? childClass->create() : nullptr);
            }
        } catch (const std::exception&) {
            // A property that cannot be read keeps its initial value.
        }
    }
    return result;
}

std::unique_ptr<TPersistentObject> TJsonSerializer::DeserializeByTypeName(const QString& typeName,
                                                                          const QString& jsonString)
{
    const TClassInfo* cls = FindClass(typeName);
    if (!cls)
        return nullptr;
    return DeserializeType(*cls, jsonString);
}

QString TJsonSerializer::GetAllPropertiesClassValues(const TClassInfo& parTypeInfo, const TPersistentObject* parObject)
{
    return DumpType(&parTypeInfo, parObject, QString());
}

QString TJsonSerializer::DumpType(const TClassInfo* cls, const TPersistentObject* object, const QString& prefix)
{
    const QString dashes(14, u'-');
    QString out = prefix + dashes + cls->QualifiedName() + dashes + crlf + QStringLiteral("begin") + crlf;
    if (object) {
        for (const TPropertyInfo* property : cls->Properties()) {
            try {
                if (property->isScalar())
                    out += property->Declaration() + u':' + ScalarText(*property, *object) + crlf;
                else
                    out = DumpByTypeName(property->typeName, property->getObject(*object), out);
            } catch (const std::exception&) {
                // A property that cannot be read is left out of the dump.
            }
        }
    }
    out += QStringLiteral("end") + crlf;
    return out;
}

QString TJsonSerializer::DumpByTypeName(const QString& typeName, const TPersistentObject* object,
                                        const QString& prefix)
{
    const TClassInfo* cls = FindClass(typeName);
    return cls ? DumpType(cls, object, prefix) : prefix;
}

} // namespace variz
