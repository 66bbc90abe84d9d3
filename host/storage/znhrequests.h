#pragma once
// The processed requests ("b.dat"): which request id of which sender was already served. An
// index in memory answers the duplicate check; each record is one line appended to the file
// (no rewrite per request), and the file is compacted when the store opens.
#include "host/storage/datatable.h"
#include "common/core/datetime.h"
#include <QFile>
#include <QHash>
#include <QSet>
#include <memory>

namespace znh {

class TZNHRequests : public TDataTable
{
public:
    using TDataTable::TDataTable;

    // Loads, drops duplicate lines and rewrites the file compacted.
    void OpenCompacted();
    bool RequestExists(int32_t requestId, int32_t senderId) const;
    void StoreRequest(int32_t requestId, int32_t senderId, variz::TDateTime time);
    // 0 when the sender has none.
    int32_t GetLastClientRequest(int32_t senderId) const;
    // Forgets the sender's requests and rewrites the file.
    void DeleteBySenderId(int32_t senderId);

private:
    static quint64 Key(int32_t requestId, int32_t senderId)
    {
        return (quint64(quint32(senderId)) << 32) | quint32(requestId);
    }
    void RebuildIndex();
    // Rewrites the file; the append handle is let go first, as the rewrite replaces the file.
    void Rewrite();
    QSet<quint64> m_index;
    // Kept open between records: one write and one flush per record, no open, stat and close.
    std::unique_ptr<QFile> m_appendFile;
    QHash<int32_t, int32_t> m_lastBySender;
};

} // namespace znh
