#include "host/storage/znhclients.h"

#include "host/storage/znhsettings.h"

namespace znh {

TZNHClients::TZNHClients(const QString& fileName, TStorageLog log, TZNHSettings& settings)
    : TDataTable(fileName, std::move(log)), m_settings(settings)
{
}

TZNHRegisteredClient TZNHClients::FromRow(const variz::JsonValue& row)
{
    return TZNHRegisteredClient(int32_t(JsonToInt(Member(&row, u"a1"))), JsonToText(Member(&row, u"a2")),
                                JsonToText(Member(&row, u"a3")), JsonToBool(Member(&row, u"a4")));
}

variz::JsonValue TZNHClients::ToRow(const TZNHRegisteredClient& c)
{
    variz::JsonValue row = variz::JsonValue::object();
    row.add(QStringLiteral("a1"), variz::JsonValue::number(int64_t(c.ClientId)));
    row.add(QStringLiteral("a2"), variz::JsonValue::string(c.Alias));
    row.add(QStringLiteral("a3"), variz::JsonValue::string(c.IpAddress));
    row.add(QStringLiteral("a4"), variz::JsonValue::boolean(c.Enabled));
    return row;
}

int TZNHClients::IndexOf(const char* field, const variz::JsonValue& value) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const variz::JsonValue* v = Member(&m_rows[i], QString::fromLatin1(field));
        if (v && *v == value)
            return int(i);
    }
    return -1;
}

namespace {

variz::JsonValue Id(int32_t id)
{
    return variz::JsonValue::number(int64_t(id));
}

} // namespace

bool TZNHClients::ClientIdExists(int32_t clientId) const
{
    return IndexOf("a1", Id(clientId)) >= 0;
}

bool TZNHClients::ClientAliasExists(const QString& alias) const
{
    return IndexOf("a2", variz::JsonValue::string(alias)) >= 0;
}

bool TZNHClients::ClientIpAddressExists(const QString& ip) const
{
    return IndexOf("a3", variz::JsonValue::string(ip)) >= 0;
}

bool TZNHClients::ClientIdExistentAndEnabled(int32_t clientId) const
{
    const int i = IndexOf("a1", Id(clientId));
    return i >= 0 && FromRow(m_rows[size_t(i)]).Enabled;
}

bool TZNHClients::CheckClientId(int32_t clientId, const QString& ip) const
{
    const int i = IndexOf("a1", Id(clientId));
    if (i < 0)
        return false;
    const TZNHRegisteredClient c = FromRow(m_rows[size_t(i)]);
    return c.IpAddress == ip && c.Enabled;
}

TZNHRegisteredClient TZNHClients::GetClient(int32_t clientId) const
{
    const int i = IndexOf("a1", Id(clientId));
    return i >= 0 ? FromRow(m_rows[size_t(i)]) : TZNHRegisteredClient(-1, QString(), QString(), false);
}

QString TZNHClients::GetClientAlias(int32_t clientId) const
{
    const int i = IndexOf("a1", Id(clientId));
    return i >= 0 ? FromRow(m_rows[size_t(i)]).Alias : QString();
}

QString TZNHClients::GenerateClientAlias(int32_t clientId) const
{
    const QString base = QStringLiteral("Client%1").arg(clientId);
    QString alias = base;
    for (int k = 1; ClientAliasExists(alias); ++k)
        alias = base + QStringLiteral("_%1").arg(k);
    return alias;
}

int32_t TZNHClients::GetNextClientId()
{
    int32_t highest = 0;
    for (const variz::JsonValue& row : m_rows)
        highest = std::max(highest, FromRow(row).ClientId);
    return m_settings.TakeNextClientId(highest + 1);
}

void TZNHClients::RegisterClient(int32_t clientId, const QString& alias, const QString& ip, bool enabled)
{
    m_rows.push_back(ToRow(TZNHRegisteredClient(clientId, alias, ip, enabled)));
    Save();
}

void TZNHClients::DeleteById(int32_t clientId)
{
    const int i = IndexOf("a1", Id(clientId));
    if (i < 0)
        return;
    m_rows.erase(m_rows.begin() + i);
    Save();
}

void TZNHClients::DeleteByIpAddress(const QString& ip)
{
    const int i = IndexOf("a3", variz::JsonValue::string(ip));
    if (i < 0)
        return;
    m_rows.erase(m_rows.begin() + i);
    Save();
}

void TZNHClients::SetClientEnabled(int32_t clientId, bool enabled)
{
    const int i = IndexOf("a1", Id(clientId));
    if (i < 0)
        return;
    TZNHRegisteredClient c = FromRow(m_rows[size_t(i)]);
    c.Enabled = enabled;
    m_rows[size_t(i)] = ToRow(c);
    Save();
}

void TZNHClients::UpdateList(const TZNHRegisteredClientList& clients)
{
    if (clients.empty())
        return;
    for (const TZNHRegisteredClient& c : clients) {
        const int i = IndexOf("a1", Id(c.ClientId));
        if (i >= 0)
            m_rows[size_t(i)] = ToRow(c);
    }
    Save();
}

TZNHRegisteredClientList TZNHClients::GetList() const
{
    TZNHRegisteredClientList list;
    for (const variz::JsonValue& row : m_rows)
        list.push_back(FromRow(row));
    return list;
}

QString TZNHClients::GetContent() const
{
    QStringList items;
    for (const variz::JsonValue& row : m_rows) {
        const TZNHRegisteredClient c = FromRow(row);
        items << QStringLiteral("{id:%1,alias:\"%2\",ipaddress:\"%3\",enabled:\"%4\"}")
                     .arg(c.ClientId)
                     .arg(c.Alias, c.IpAddress, c.Enabled ? QStringLiteral("True") : QStringLiteral("False"));
    }
    return u'[' + items.join(u',') + u']';
}

} // namespace znh
