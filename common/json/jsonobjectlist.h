#pragma once
// An owning list of model objects, the JSON array of objects inside a model. TObjectListBase
// is what the field walk sees of any such list.
#include "common/core/errors.h"
#include <QString>
#include <memory>
#include <vector>

namespace variz {

class TRttiJSONObject;

class TObjectListBase
{
public:
    virtual ~TObjectListBase() = default;
    virtual int Count() const = 0;
    virtual TRttiJSONObject& ItemAt(int index) const = 0;
    virtual void Clear() = 0;

protected:
    [[noreturn]] static void OutOfRange() { throw Exception(QStringLiteral("Argument out of range")); }
};

template <typename T>
class TObjectList : public TObjectListBase
{
public:
    TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    int Count() const override { return int(m_items.size()); }
    T& Item(int index) const
    {
        if (index < 0 || index >= Count())
            OutOfRange();
        return *m_items[size_t(index)];
    }
    TRttiJSONObject& ItemAt(int index) const override { return Item(index); }
    T& Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return *m_items.back();
    }
    T& Add() { return Add(std::make_unique<T>()); }
    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            OutOfRange();
        m_items.erase(m_items.begin() + index);
    }
    void Clear() override { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

} // namespace variz
