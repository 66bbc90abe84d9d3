#pragma once
// Arrays of nullable holders mapped to JSON arrays of scalars: integers, texts and arrays
// of integers. Each owns its elements and decides whether an empty array is written as []
// or as null.
#include "common/json/nullablenumbers.h"
#include "common/json/nullablestrings.h"
#include <initializer_list>
#include <memory>
#include <vector>

namespace variz {

// What the model objects see of any nullable array.
class TNullableArrayBase
{
public:
    virtual ~TNullableArrayBase() = default;
    virtual QString ClassName() const = 0;
    virtual int Count() const = 0;
    virtual void Clear() = 0;
    virtual JsonValue GetAsJSONValue() const = 0;
    // Clears first; no value raises "<class>.SetAsJSONValue(nil)", null leaves the array
    // empty, a non-array raises "Valore array non valido (...)!". An element that fails stops
    // the read and stays in the array as a null (or empty) element.
    virtual void SetAsJSONValue(const JsonValue* value) = 0;
    void SetAsJSONValue(const JsonValue& value) { SetAsJSONValue(&value); }
    QString ToJSON() const { return GetAsJSONValue().toJSON(); }
    bool NullIfEmpty() const { return m_nullIfEmpty; }

protected:
    explicit TNullableArrayBase(bool nullIfEmpty) : m_nullIfEmpty(nullIfEmpty) {}
    [[noreturn]] static void OutOfRange();
    void CheckReadable(const JsonValue* value) const;

    bool m_nullIfEmpty;
};

template <typename T>
class TNullableArray : public TNullableArrayBase
{
public:
    explicit TNullableArray(bool nullIfEmpty) : TNullableArrayBase(nullIfEmpty) {}
    TNullableArray(const TNullableArray&) = delete;
    TNullableArray& operator=(const TNullableArray&) = delete;

    int Count() const override { return int(m_items.size()); }
    T& Item(int i) const { return GetItem(i); }
    T& GetItem(int i) const
    {
        if (i < 0 || i >= Count())
            OutOfRange();
        return *m_items[size_t(i)];
    }
    int Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return Count() - 1;
    }
    void Delete(int i)
    {
        if (i < 0 || i >= Count())
            OutOfRange();
        m_items.erase(m_items.begin() + i);
    }
    void Clear() override
    {
        m_items.clear();
        m_items.shrink_to_fit();
    }

    JsonValue GetAsJSONValue() const override
    {
        if (m_items.empty() && m_nullIfEmpty)
            return JsonValue();
        JsonValue array = JsonValue::array();
        for (const auto& item : m_items)
            array.append(item->GetAsJSONValue());
        return array;
    }

    void SetAsJSONValue(const JsonValue* value) override
    {
        Clear();
        CheckReadable(value);
        if (value->isNull())
            return;
        for (int i = 0; i < value->count(); ++i) {
            T& element = GetItem(Add(NewElement()));
            element.SetAsJSONValue(value->at(i));
        }
    }
    using TNullableArrayBase::SetAsJSONValue;

protected:
    // An empty element for reading.
    virtual std::unique_ptr<T> NewElement() const { return std::make_unique<T>(); }

    std::vector<std::unique_ptr<T>> m_items;
};

class TNullableIntegersArray : public TNullableArray<TNullableInteger>
{
public:
    explicit TNullableIntegersArray(bool nullIfEmpty = false) : TNullableArray(nullIfEmpty) {}
    QString ClassName() const override { return QStringLiteral("TNullableIntegersArray"); }
    using TNullableArray::Add;
    int Add(int64_t item);
    void AddItems(const std::vector<int64_t>& items);
};

class TNullableStringsArray : public TNullableArray<TNullableString>
{
public:
    explicit TNullableStringsArray(bool nullIfEmpty = false) : TNullableArray(nullIfEmpty) {}
    QString ClassName() const override { return QStringLiteral("TNullableStringsArray"); }
    using TNullableArray::Add;
    int Add(const QString& item); // stored as a value, also when empty
    void AddItems(const QStringList& items);
};

// Inner arrays added by Add share this array's empty-as-null choice; inner arrays read from
// JSON never write null.
class TNullableArrayOfIntegersArrays : public TNullableArray<TNullableIntegersArray>
{
public:
    explicit TNullableArrayOfIntegersArrays(bool nullIfEmpty = false) : TNullableArray(nullIfEmpty) {}
    QString ClassName() const override { return QStringLiteral("TNullableArrayOfIntegersArrays"); }
    using TNullableArray::Add;
    int Add(const std::vector<int64_t>& item);
    void AddItems(const std::vector<std::vector<int64_t>>& items);

protected:
    std::unique_ptr<TNullableIntegersArray> NewElement() const override
    {
        return std::make_unique<TNullableIntegersArray>(false);
    }
};

} // namespace variz
