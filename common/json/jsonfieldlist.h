#pragma once
// The mapped fields of a model object, in key order: what a model class publishes instead of
// run-time type information. Model classes fill it through VARIZ_JSON_FIELDS.
#include <QString>
#include <QStringList>
#include <vector>

namespace variz {

class TNullableBase;
class TNullableArrayBase;
class TRttiJSONObject;
class TObjectListBase;

struct TJsonField
{
    enum class Kind { Holder, Array, Object, List };
    QString key; // the field name without its first character
    Kind kind;
    TNullableBase* holder = nullptr;
    TNullableArrayBase* array = nullptr;
    TRttiJSONObject* object = nullptr;
    TObjectListBase* list = nullptr;
};

class TJsonFieldList
{
public:
    // "Fid, FtotalAmount" -> {"Fid", "FtotalAmount"}
    static QStringList SplitNames(const char* stringifiedNames);

    template <typename... Fields>
    void AddAll(const QStringList& names, Fields&... fields)
    {
        int i = 0;
        (Add(names.at(i++), fields), ...);
    }

    void Add(const QString& name, TNullableBase& holder);
    void Add(const QString& name, TNullableArrayBase& array);
    void Add(const QString& name, TRttiJSONObject& object);
    void Add(const QString& name, TObjectListBase& list);

    const std::vector<TJsonField>& fields() const { return m_fields; }

private:
    static QString KeyOf(const QString& name) { return name.mid(1); }
    std::vector<TJsonField> m_fields;
};

} // namespace variz
