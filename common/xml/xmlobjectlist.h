#pragma once
// A typed list of model objects that owns its items, for list-valued model properties.
#include "common/xml/xmlobject.h"
#include <memory>
#include <vector>

namespace variz {

template<class T>
class TXmlObjectList : public TXmlObject
{
public:
    explicit TXmlObjectList(const QString& className = QStringLiteral("TObjectList")) : m_className(className) {}

    T* Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }
    int Count() const { return int(m_items.size()); }
    T* Items(int index) const { return m_items.at(size_t(index)).get(); }

    QString ClassName() const override { return m_className; }
    bool HasToArray() const override { return true; }
    QList<const TXmlObject*> ToArray() const override
    {
        QList<const TXmlObject*> items;
        for (const auto& item : m_items)
            items.append(item.get());
        return items;
    }

private:
    QString m_className;
    std::vector<std::unique_ptr<T>> m_items;
};

} // namespace variz
