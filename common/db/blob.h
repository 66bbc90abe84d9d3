#pragma once
// Blob: reads or writes one blob of a transaction. Whole-content helpers for ordinary
// sizes; the streaming interface moves large content (a megabyte and more) segment by
// segment without holding it twice. Segments are at most 32 KiB on the wire.
#include "common/db/blobid.h"
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace Firebird {
class IBlob;
}

namespace variz {

class Transaction;

class Blob
{
public:
    static constexpr int SegmentSize = 32 * 1024;

    // Whole content. The transaction is started implicitly when needed.
    static QByteArray read(Transaction& transaction, BlobId id);
    static QString readText(Transaction& transaction, BlobId id);  // UTF-8
    static BlobId write(Transaction& transaction, const QByteArray& data);
    static BlobId writeText(Transaction& transaction, const QString& text);

    // Streaming: Blob::open(...) for reading, Blob::create(...) for writing.
    static Blob open(Transaction& transaction, BlobId id);
    static Blob create(Transaction& transaction);
    Blob(Blob&& other) noexcept;
    Blob& operator=(Blob&& other) noexcept;
    ~Blob();                  // cancels a blob being written and not closed; closes a read
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    int64_t totalLength();    // bytes, from the blob's info
    // Reads up to maxBytes (at least one segment's worth when available); an empty
    // result means the end of the blob.
    QByteArray readChunk(int maxBytes = 256 * 1024);
    void writeChunk(const char* data, int64_t size); // split into segments
    void writeChunk(const QByteArray& data) { writeChunk(data.constData(), data.size()); }
    // Finishes: for a written blob returns the id to bind as a parameter.
    BlobId close();
    BlobId id() const { return m_id; }

private:
    Blob(Transaction& transaction, Firebird::IBlob* handle, BlobId id, bool writing);
    Transaction* m_transaction;
    Firebird::IBlob* m_handle;
    BlobId m_id;
    bool m_writing;
    bool m_eof = false;
};

} // namespace variz
