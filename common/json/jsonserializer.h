#pragma once
// Writes and reads plain persistent objects as JSON by their published properties, for the
// small setting and value objects of the channel-manager windows, the dashboard replies and
// the mobile-card payload. Every scalar is written as a JSON string; nested objects are found
// by class name inside one unit given at creation.
#include "common/json/persistentobject.h"
#include <memory>

namespace variz {

class TJsonSerializer
{
public:
    explicit TJsonSerializer(const QString& unitNameOfClass);

    // Reading warnings, accumulated over every Deserialize of this serializer.
    const QString& Warnings() const { return m_warnings; }
    bool LowerCaseFirstPropertyChar() const { return m_lowerCaseFirstPropertyChar; }
    void SetLowerCaseFirstPropertyChar(bool value) { m_lowerCaseFirstPropertyChar = value; }

    QString Serialize(const TClassInfo& parTypeInfo, const TPersistentObject* parObject);
    // A new object of the class filled from the text. Malformed JSON raises "Formato JSON non
    // corretto o non riconosciuto dal parser interno.", a root that is not an object raises
    // "Invalid class typecast"; other problems are skipped per property.
    std::unique_ptr<TPersistentObject> Deserialize(const TClassInfo& parTypeInfo, const QString& jsonString);
    template <typename T>
    std::unique_ptr<T> Deserialize(const QString& jsonString)
    {
        return std::unique_ptr<T>(static_cast<T*>(Deserialize(T::StaticClassInfo(), jsonString).release()));
    }
    QString GetAllPropertiesClassValues(const TClassInfo& parTypeInfo, const TPersistentObject* parObject);

private:
    QString SerializeType(const TClassInfo* cls, const TPersistentObject* object, const QString& prefix);
    QString SerializeByTypeName(const QString& typeName, const TPersistentObject* object, const QString& prefix);
    std::unique_ptr<TPersistentObject> DeserializeType(const TClassInfo& cls, const QString& jsonString);
    std::unique_ptr<TPersistentObject> DeserializeByTypeName(const QString& typeName, const QString& jsonString);
    QString DumpType(const TClassInfo* cls, const TPersistentObject* object, const QString& prefix);
    QString DumpByTypeName(const QString& typeName, const TPersistentObject* object, const QString& prefix);
    static QString LowerFirstChar(const QString& name);
    static QString ScalarText(const TPropertyInfo& property, const TPersistentObject& object);
    const TClassInfo* FindClass(const QString& typeName) const;

    QString m_unitName;
    QString m_warnings;
    bool m_lowerCaseFirstPropertyChar = false;
};

} // namespace variz
