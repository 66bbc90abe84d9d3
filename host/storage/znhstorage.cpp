#include "host/storage/znhstorage.h"

#include "common/core/errors.h"
#include "common/log/filelogger.h"
#include "host/protocol/znhjson.h"
#include <QDir>
#include <QFile>

namespace znh {

QString TZNHStorage::DefaultFolder()
{
    return variz::TFileLogger::DefaultLogRoot() + QStringLiteral("/ZNHStorage");
}

TZNHStorage::TZNHStorage(const QString& folder, TStorageLog log) : m_folder(QDir::cleanPath(folder))
{
    if (!QDir().mkpath(m_folder))
        throw variz::Exception(QStringLiteral("Impossibile creare la cartella %1").arg(m_folder));
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir dir(m_folder);

    m_version = std::make_unique<TDataTable>(dir.filePath(QStringLiteral("version.dat")), log);
    m_version->Open();
    const int32_t stored = GetZNHStorageVersion();
    if (stored < StorageVersion) {
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (dir.filePath(name) != m_version->FileName())
                QFile::remove(dir.filePath(name));
    }
    if (stored != StorageVersion) {
        variz::JsonValue row = variz::JsonValue::object();
        row.add(QStringLiteral("version1"), variz::JsonValue::number(int64_t(StorageVersion)));
        m_version->Rows() = {row};
        m_version->Save();
    }

    m_settings = std::make_unique<TZNHSettings>(dir.filePath(QStringLiteral("settings.dat")), log);
    m_settings->Open();
    m_clients = std::make_unique<TZNHClients>(dir.filePath(QStringLiteral("a.dat")), log, *m_settings);
    m_clients->Open();
    m_requests = std::make_unique<TZNHRequests>(dir.filePath(QStringLiteral("b.dat")), log);
    m_requests->OpenCompacted();
}

int32_t TZNHStorage::GetZNHStorageVersion() const
{
    const auto& rows = m_version->Rows();
    return rows.empty() ? 0 : int32_t(JsonToInt(Member(&rows.front(), u"version1")));
}

} // namespace znh
