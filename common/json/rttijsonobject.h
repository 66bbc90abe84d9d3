#pragma once
// The base of every model object exchanged with web services. A model class declares its
// fields (holders, nullable arrays, nested model objects, object lists) as members and lists
// them once with VARIZ_JSON_FIELDS; writing, reading, emptiness and emptying are done here
// by walking that list. The JSON key of a field is its name without the first character:
//
//     class TSale : public TRttiJSONObject
//     {
//     public:
//         TNullableString Fid;
//         TNullableDecimal2 FtotalAmount;
//         TObjectList<TSaleEntry> FsalesEntries;
//         VARIZ_JSON_FIELDS(TSale, TRttiJSONObject, Fid, FtotalAmount, FsalesEntries)
//     };
//
// A derived model class names its parent, and its keys come before the parent's. Object
// lists are written by the walk but filled only by a model class that overrides
// SetAsJSONObject (see ReadObjectList).
#include "common/json/jsonfieldlist.h"
#include "common/json/jsonobjectlist.h"
#include "common/json/nullabletypes.h"
#include <memory>

namespace variz {

class TRttiJSONObject
{
public:
    TRttiJSONObject() = default;
    virtual ~TRttiJSONObject() = default;
    TRttiJSONObject(const TRttiJSONObject&) = delete;
    TRttiJSONObject& operator=(const TRttiJSONObject&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TRttiJSONObject"); }

    virtual JsonValue GetAsJSONValue() const { return GetAsJSONObject(); }
    // An object fills the fields, null empties the object, anything else raises
    // "Sorgente JSON non valida per <class>:".
    virtual void SetAsJSONValue(const JsonValue* value);
    void SetAsJSONValue(const JsonValue& value) { SetAsJSONValue(&value); }
    // Parses the text (EJSONParseError) and reads the value.
    void SetAsJSONText(const QString& jsonText);
    virtual JsonValue GetAsJSONObject() const;
    // Every field from the first pair with its key (missing keys read as null). A field that
    // fails raises "Impossibile estrapolare il valore <class>.<key>:" and the cause; fields
    // read before it keep their new values.
    virtual void SetAsJSONObject(const JsonValue& object);
    virtual bool IsEmpty() const;
    virtual void SetEmpty();
    QString ToJSON() const { return GetAsJSONValue().toJSON(); }
    // ToJSON as ASCII, no byte-order mark, no final line break.
    virtual void SaveToFile(const QString& filePath) const;

    template <typename T>
    static std::unique_ptr<T> CreateFromJSON(const JsonValue& value)
    {
        auto object = std::make_unique<T>();
        object->SetAsJSONValue(value);
        return object;
    }
    template <typename T>
    static std::unique_ptr<T> CreateFromJSON(const QString& jsonText)
    {
        auto object = std::make_unique<T>();
        object->SetAsJSONText(jsonText);
        return object;
    }

protected:
    // Own fields first, then the parent's; VARIZ_JSON_FIELDS writes it.
    virtual void ListJSONFields(TJsonFieldList&) {}
    std::vector<TJsonField> Fields() const;

    // For overrides of SetAsJSONObject: when the object's value under key is an array, each
    // element becomes a new T read from it, appended in order; otherwise the list stays empty.
    template <typename T>
    static void ReadObjectList(const JsonValue& object, QStringView key, TObjectList<T>& list)
    {
        const JsonValue* value = object.find(key);
        if (!value || !value->isArray())
            return;
        for (int i = 0; i < value->count(); ++i)
            list.Add(CreateFromJSON<T>(value->at(i)));
    }
};

// An optional part of a message: written as null while empty.
class TNullableRttiJSONObject : public TRttiJSONObject
{
public:
    QString ClassName() const override { return QStringLiteral("TNullableRttiJSONObject"); }
    JsonValue GetAsJSONValue() const override { return IsEmpty() ? JsonValue() : GetAsJSONObject(); }
};

} // namespace variz

#define VARIZ_JSON_FIELDS(ClassName_, Parent_, ...)                                                \
public:                                                                                            \
    QString ClassName() const override { return QStringLiteral(#ClassName_); }                     \
                                                                                                   \
protected:                                                                                         \
    void ListJSONFields(::variz::TJsonFieldList& list) override                                    \
    {                                                                                              \
        static const QStringList fieldNames_ = ::variz::TJsonFieldList::SplitNames(#__VA_ARGS__); \
        list.AddAll(fieldNames_ __VA_OPT__(, ) __VA_ARGS__);                                       \
        Parent_::ListJSONFields(list);                                                             \
    }                                                                                              \
                                                                                                   \
public:
