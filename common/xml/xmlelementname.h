#pragma once
// Attached to a model class or property: the element takes this text as its name instead of
// the class or property name.
#include <QString>

namespace variz {

class TXmlElementName
{
public:
    explicit TXmlElementName(const QString& aText) : m_text(aText) {}
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

} // namespace variz
