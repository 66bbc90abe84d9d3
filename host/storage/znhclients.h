#pragma once
// The registered clients of the host ("a.dat"): id, alias, address and whether the client is
// enabled. Lookups compare whole values exactly; the first matching row counts.
#include "host/protocol/venueobjects.h"
#include "host/storage/datatable.h"

namespace znh {

class TZNHSettings;

class TZNHClients : public TDataTable
{
public:
    TZNHClients(const QString& fileName, TStorageLog log, TZNHSettings& settings);

    bool ClientIdExists(int32_t clientId) const;
    bool ClientAliasExists(const QString& alias) const;
    bool ClientIpAddressExists(const QString& ip) const;
    bool ClientIdExistentAndEnabled(int32_t clientId) const;
    bool CheckClientId(int32_t clientId, const QString& ip) const;
    // Id -1 when there is none.
    TZNHRegisteredClient GetClient(int32_t clientId) const;
    QString GetClientAlias(int32_t clientId) const;
    // "Client<n>", or "Client<n>_<k>" with the first free k.
    QString GenerateClientAlias(int32_t clientId) const;
    // From a counter that never goes back, so a deleted client's id is never given again.
    int32_t GetNextClientId();
    void RegisterClient(int32_t clientId, const QString& alias, const QString& ip, bool enabled);
    void DeleteById(int32_t clientId);
    void DeleteByIpAddress(const QString& ip);
    void SetClientEnabled(int32_t clientId, bool enabled);
    void UpdateList(const TZNHRegisteredClientList& clients);
    TZNHRegisteredClientList GetList() const;
    // "[{id:1,alias:"A",ipaddress:"1.2.3.4",enabled:"True"}]"
    QString GetContent() const;

private:
    int IndexOf(const char* field, const variz::JsonValue& value) const;
    static TZNHRegisteredClient FromRow(const variz::JsonValue& row);
    static variz::JsonValue ToRow(const TZNHRegisteredClient& client);
    TZNHSettings& m_settings;
};

} // namespace znh
