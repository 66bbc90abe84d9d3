#include "host/storage/znhsettings.h"

#include "common/core/clock.h"
#include "host/protocol/znhjson.h"

namespace znh {

variz::JsonValue& TZNHSettings::Row()
{
    if (m_rows.empty())
        m_rows.push_back(variz::JsonValue::object());
    return m_rows.front();
}

void TZNHSettings::Put(const QString& name, variz::JsonValue value)
{
    variz::JsonValue& row = Row();
    variz::JsonValue updated = variz::JsonValue::object();
    bool replaced = false;
    for (int i = 0; i < row.count(); ++i) {
        if (row.keyAt(i) == name) {
            updated.add(name, value);
            replaced = true;
        } else {
            updated.add(row.keyAt(i), row.at(i));
        }
    }
    if (!replaced)
        updated.add(name, std::move(value));
    row = std::move(updated);
}

QString TZNHSettings::GetListsCheckSum() const
{
    return m_rows.empty() ? QString() : JsonToText(Member(&m_rows.front(), u"settings1"));
}

variz::TDateTime TZNHSettings::GetListsCheckSumDateTime() const
{
    const variz::JsonValue* time = m_rows.empty() ? nullptr : Member(&m_rows.front(), u"settings2");
    if (!time)
        return variz::Now();
    return time->text().toDouble();
}

void TZNHSettings::SetListsCheckSum(const QString& checksum, variz::TDateTime time)
{
    Put(QStringLiteral("settings1"), variz::JsonValue::string(checksum));
    Put(QStringLiteral("settings2"), variz::JsonValue::number(time));
    Save();
}

void TZNHSettings::SetListsCheckSumDateTime(variz::TDateTime time)
{
    SetListsCheckSum(QString(), time);
}

int32_t TZNHSettings::TakeNextClientId(int32_t atLeast)
{
    const int32_t stored = int32_t(JsonToInt(Member(&Row(), u"nextclientid")));
    const int32_t id = std::max({stored, atLeast, 1});
    Put(QStringLiteral("nextclientid"), variz::JsonValue::number(int64_t(id) + 1));
    Save();
    return id;
}

} // namespace znh
