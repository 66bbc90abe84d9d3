#pragma once
// The member table of a protocol class: one row per JSON member with how it is written and
// read, so that every object form and every message is declared once and its writer and
// reader cannot drift apart. Rows for lists and nested objects use the element class's own
// ToJSON / FromJSON.
#include "host/protocol/commonobjectsutils.h"
#include "host/protocol/znhjson.h"
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace znh {

template <class T>
struct TField
{
    QString name;
    std::function<void(const T&, JsonValue&)> write; // empty: the member is never written
    std::function<void(T&, const JsonValue*)> read;  // gets the member, or nullptr; empty: not read
};

template <class T>
class TFieldTable
{
public:
    TFieldTable(std::initializer_list<TField<T>> fields) : m_fields(fields) {}
    TFieldTable(const TFieldTable& base, std::initializer_list<TField<T>> more) : m_fields(base.m_fields)
    {
        m_fields.insert(m_fields.end(), more.begin(), more.end());
    }
    template <class B>
    static TFieldTable Derived(const TFieldTable<B>& base, std::initializer_list<TField<T>> more)
    {
        TFieldTable t(more);
        std::vector<TField<T>> all;
        for (const TField<B>& f : base.fields())
            all.push_back(TField<T>{f.name,
                                    f.write ? std::function<void(const T&, JsonValue&)>(
                                                  [w = f.write](const T& o, JsonValue& j) { w(o, j); })
                                            : nullptr,
                                    f.read ? std::function<void(T&, const JsonValue*)>(
                                                 [r = f.read](T& o, const JsonValue* v) { r(o, v); })
                                           : nullptr});
        all.insert(all.end(), t.m_fields.begin(), t.m_fields.end());
        t.m_fields = std::move(all);
        return t;
    }

    // Writes every written member into `object` (an object value), in table order.
    void Write(const T& source, JsonValue& object) const
    {
        for (const TField<T>& f : m_fields)
            if (f.write)
                f.write(source, object);
    }
    // Reads every read member from `object` (may be nullptr or not an object: all absent).
    void Read(T& target, const JsonValue* object) const
    {
        for (const TField<T>& f : m_fields)
            if (f.read)
                f.read(target, Member(object, f.name));
    }
    const std::vector<TField<T>>& fields() const { return m_fields; }

private:
    std::vector<TField<T>> m_fields;
};

// Row makers; T is the class whose table is built (members of its bases convert implicitly).
template <class T>
struct F
{
    template <class M>
    static TField<T> Int(const char* name, M m)
    {
        using I = std::remove_cvref_t<decltype(std::declval<T&>().*m)>;
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::number(int64_t(o.*m))); },
                [=](T& o, const JsonValue* v) { o.*m = I(JsonToInt(v)); }};
    }
    template <class M>
    static TField<T> IntText(const char* name, M m)
    {
        using I = std::remove_cvref_t<decltype(std::declval<T&>().*m)>;
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), IntAsText(int64_t(o.*m))); },
                [=](T& o, const JsonValue* v) { o.*m = I(JsonToInt(v)); }};
    }
    template <class M>
    static TField<T> Money(const char* name, M m)
    {
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), MoneyToJson(o.*m)); },
                [=](T& o, const JsonValue* v) { o.*m = JsonToMoney(v); }};
    }
    template <class M>
    static TField<T> Bool(const char* name, M m)
    {
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::boolean(o.*m)); },
                [=](T& o, const JsonValue* v) { o.*m = JsonToBool(v); }};
    }
    template <class M>
    static TField<T> Text(const char* name, M m)
    {
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::string(o.*m)); },
                [=](T& o, const JsonValue* v) { o.*m = JsonToText(v); }};
    }
    template <class M>
    static TField<T> DateTime(const char* name, M m)
    {
        return {QString::fromLatin1(name),
                [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::string(DateTimeToJsonStr(o.*m))); },
                [=](T& o, const JsonValue* v) { o.*m = JsonStrToDateTime(JsonToText(v), 0); }};
    }
    template <class M>
    static TField<T> Date(const char* name, M m)
    {
        return {QString::fromLatin1(name),
                [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::string(DateToJsonStr(o.*m))); },
                [=](T& o, const JsonValue* v) { o.*m = JsonStrToDate(JsonToText(v), 0); }};
    }
    // Money whose reader keeps only values of at least one thousandth (a price or a quantity
    // of 0 or below reads as 0).
    template <class M>
    static TField<T> PositiveMoney(const char* name, M m)
    {
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), MoneyToJson(o.*m)); },
                [=](T& o, const JsonValue* v) { o.*m = JsonToInt(v) >= 1 ? JsonToMoney(v) : Currency(); }};
    }
    // Image bytes as Base64 ("" for none); an undecodable text fails the reading.
    template <class M>
    static TField<T> Base64(const char* name, M m)
    {
        return {QString::fromLatin1(name),
                [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::string(EncodeBase64Binary(o.*m))); },
                [=](T& o, const JsonValue* v) { o.*m = DecodeBase64Binary(JsonToText(v)); }};
    }
    // A member always written as the empty text and never read.
    static TField<T> EmptyText(const char* name)
    {
        return {QString::fromLatin1(name), [=](const T&, JsonValue& j) { j.add(QString::fromLatin1(name), JsonValue::string(QString())); },
                nullptr};
    }
    // A list member: an array of the element's object forms. `omitEmpty` leaves an empty list
    // out (messages); otherwise an empty array is written (object forms).
    template <class M>
    static TField<T> List(const char* name, M m, bool omitEmpty = true)
    {
        using U = typename std::remove_cvref_t<decltype(std::declval<T&>().*m)>::value_type;
        return {QString::fromLatin1(name),
                [=](const T& o, JsonValue& j) {
                    if (omitEmpty && (o.*m).empty())
                        return;
                    JsonValue array = JsonValue::array();
                    for (const U& e : o.*m)
                        array.append(e.ToJSON());
                    j.add(QString::fromLatin1(name), std::move(array));
                },
                [=](T& o, const JsonValue* v) {
                    (o.*m).clear();
                    if (!IsValidJSonArray(v))
                        return;
                    for (int i = 0; i < v->count(); ++i)
                        (o.*m).push_back(U::FromJSON(v->at(i)));
                }};
    }
    // A nested object; absent reads as the default-made object.
    template <class M>
    static TField<T> Object(const char* name, M m)
    {
        using U = std::remove_cvref_t<decltype(std::declval<T&>().*m)>;
        return {QString::fromLatin1(name), [=](const T& o, JsonValue& j) { j.add(QString::fromLatin1(name), (o.*m).ToJSON()); },
                [=](T& o, const JsonValue* v) { o.*m = (v && v->isObject()) ? U::FromJSON(*v) : U(); }};
    }
    static TField<T> WriteOnly(TField<T> f)
    {
        f.read = nullptr;
        return f;
    }
    static TField<T> ReadOnly(TField<T> f)
    {
        f.write = nullptr;
        return f;
    }
};

// Object forms declared by a field table: ToJSON / FromJSON of a plain protocol class.
#define ZNH_TABLE_OBJECT(Class_)                                                                    \
    JsonValue ToJSON() const                                                                        \
    {                                                                                               \
        JsonValue j = JsonValue::object();                                                          \
        Fields().Write(*this, j);                                                                   \
        return j;                                                                                   \
    }                                                                                               \
    static Class_ FromJSON(const JsonValue& j)                                                      \
    {                                                                                               \
        Class_ o;                                                                                   \
        Fields().Read(o, &j);                                                                       \
        return o;                                                                                   \
    }                                                                                               \
    static const TFieldTable<Class_>& Fields();

} // namespace znh
