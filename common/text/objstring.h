#pragma once
// A text carried where a list holds objects; the list that stores it owns it.
#include <QString>

namespace variz {

class TObjString
{
public:
    explicit TObjString(QString value = QString()) : m_value(std::move(value)) {}
    virtual ~TObjString() = default;
    const QString& Value() const { return m_value; }
    void SetValue(const QString& value) { m_value = value; }

private:
    QString m_value;
};

} // namespace variz
