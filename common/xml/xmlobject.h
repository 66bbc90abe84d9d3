#pragma once
// A model object that the XML serialiser can walk: what the run-time type information of the
// system's model classes tells it (class name, element name, published properties, and
// whether the object is a typed list).
#include "common/xml/xmlelementname.h"
#include "common/xml/xmlproperty.h"
#include <QList>
#include <QString>
#include <optional>

namespace variz {

class TXmlObject
{
public:
    virtual ~TXmlObject() = default;

    virtual QString ClassName() const = 0;
    virtual std::optional<TXmlElementName> ElementName() const { return std::nullopt; }
    // The class's own properties in declaration order, then its ancestors', nearest first:
    // an override appends its own and then calls its base class's.
    virtual void GetProperties(QList<TXmlProperty>& properties) const { Q_UNUSED(properties); }
    // A typed list answers true and hands out its items, first to last (nullptr for an
    // empty slot); its properties are then not walked.
    virtual bool HasToArray() const { return false; }
    virtual QList<const TXmlObject*> ToArray() const { return {}; }
};

} // namespace variz
