#pragma once
// TExpContFile: one exchange file of the accounting export ("ExpCont.txt", "ExpAdd.txt") and
// the batch on its way into it. A batch is first kept whole in "<file>.pending" (written
// atomically and synced), together with the file's size at that moment and the keys of the
// records it marks; CompletePending then appends exactly what the file still lacks of it, so
// a batch that was cut short (a failed write, a crash) is finished by the next run without
// writing any line twice, and only then is the pending batch removed.
//
// The caller holds the export folder's lock (Lock) from before a pending batch is looked at
// until it is completed, so that two exports never work on one file at once.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace variz {

class TExpContFile
{
public:
    struct Batch
    {
        int64_t offset = 0;        // the exchange file's size when the batch was kept
        int records = 0;           // lines of the batch
        QList<int64_t> queuedKeys; // records the batch marks as exported (queued when read)
        QByteArray lines;          // the lines as written, each ended by CR LF
    };

    // The export folder's lock, "ExpCont.lock", taken (waiting) on construction and released
    // on destruction or when the process ends. Raises when the lock file cannot be opened.
    class Lock
    {
    public:
        explicit Lock(const QString& folder);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int m_fd = -1;
    };

    explicit TExpContFile(QString filePath);

    const QString& FilePath() const { return m_filePath; }
    QString PendingPath() const { return m_filePath + QStringLiteral(".pending"); }

    // Creates the exchange file when missing and answers its size. Raises when it cannot.
    int64_t EnsureExists() const;

    bool HasPending() const;
    // Raises when the pending batch is damaged: it may hold records already marked, so it
    // is never dropped unread.
    Batch ReadPending() const;
    // Keeps the batch whole and durable (a crash leaves the old state or the new one).
    void WritePending(const Batch& batch) const;
    void DropPending() const;
    // Appends to the file what it lacks of the pending batch, syncs it and drops the batch;
    // answers the batch's records. A failed write takes the file back to its size before it
    // and keeps the batch for the next run.
    int CompletePending() const;

private:
    QString m_filePath;
};

} // namespace variz
