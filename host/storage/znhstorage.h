#pragma once
// The host's local store: a folder (by default ZNHStorage in the user's state folder, mode
// 0700) with one file per table and a storage version. Files of an older version are deleted
// at start; a newer version is set back without deleting anything.
#include "host/storage/znhclients.h"
#include "host/storage/znhrequests.h"
#include "host/storage/znhsettings.h"
#include <memory>

namespace znh {

class TZNHStorage
{
public:
    static constexpr int32_t StorageVersion = 29;
    // $XDG_STATE_HOME/variz/ZNHStorage
    static QString DefaultFolder();

    // Creates the folder when missing; a failure reaches the caller.
    explicit TZNHStorage(const QString& folder = DefaultFolder(), TStorageLog log = {});

    const QString& Folder() const { return m_folder; }
    TZNHClients& Clients() { return *m_clients; }
    TZNHRequests& Requests() { return *m_requests; }
    TZNHSettings& Settings() { return *m_settings; }
    int32_t GetZNHStorageVersion() const;

private:
    QString m_folder;
    std::unique_ptr<TDataTable> m_version;
    std::unique_ptr<TZNHSettings> m_settings;
    std::unique_ptr<TZNHClients> m_clients;
    std::unique_ptr<TZNHRequests> m_requests;
};

} // namespace znh
