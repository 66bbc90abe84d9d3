#include "common/db/blob.h"
#include "common/db/connection.h"
#include "common/db/fbstatus.h"
#include "common/db/transaction.h"
#include "common/core/errors.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <cstring>

namespace variz {

namespace {

ISC_QUAD toQuad(BlobId id)
{
    ISC_QUAD q;
    q.gds_quad_high = ISC_LONG(id.high);
    q.gds_quad_low = id.low;
    return q;
}

BlobId fromQuad(const ISC_QUAD& q)
{
    BlobId id;
    id.high = uint32_t(q.gds_quad_high);
    id.low = q.gds_quad_low;
    return id;
}

} // namespace

static_assert(sizeof(BlobId) == sizeof(ISC_QUAD));

Blob::Blob(Transaction& transaction, Firebird::IBlob* handle, BlobId id, bool writing)
    : m_transaction(&transaction)
    , m_handle(handle)
    , m_id(id)
    , m_writing(writing)
{
}

Blob::Blob(Blob&& other) noexcept
    : m_transaction(other.m_transaction)
    , m_handle(other.m_handle)
    , m_id(other.m_id)
    , m_writing(other.m_writing)
    , m_eof(other.m_eof)
{
    other.m_handle = nullptr;
}

Blob& Blob::operator=(Blob&& other) noexcept
{
    if (this != &other) {
        this->~Blob();
        new (this) Blob(std::move(other));
    }
    return *this;
}

Blob::~Blob()
{
    if (!m_handle)
        return;
    FbStatus st;
    if (m_writing)
        m_handle->cancel(st.get());
    else
        m_handle->close(st.get());
    if (st.failed())
        m_handle->release();
    m_handle = nullptr;
}

Blob Blob::open(Transaction& transaction, BlobId id)
{
    transaction.ensureStarted();
    FbStatus st;
    ISC_QUAD q = toQuad(id);
    Firebird::IBlob* b = transaction.connection().handle()->openBlob(st.get(), transaction.handle(), &q, 0, nullptr);
    st.check();
    return Blob(transaction, b, id, false);
}

Blob Blob::create(Transaction& transaction)
{
    transaction.ensureStarted();
    FbStatus st;
    ISC_QUAD q{};
    Firebird::IBlob* b = transaction.connection().handle()->createBlob(st.get(), transaction.handle(), &q, 0, nullptr);
    st.check();
    return Blob(transaction, b, fromQuad(q), true);
}

int64_t Blob::totalLength()
{
    if (!m_handle)
        throw EDatabaseError(QStringLiteral("Blob chiuso"));
    FbStatus st;
    const unsigned char items[] = {isc_info_blob_total_length};
    unsigned char buf[32] = {};
    m_handle->getInfo(st.get(), sizeof(items), items, sizeof(buf), buf);
    st.check();
    if (buf[0] != isc_info_blob_total_length)
        return -1;
    const short len = short(isc_portable_integer(buf + 1, 2));
    return isc_portable_integer(buf + 3, len);
}

QByteArray Blob::readChunk(int maxBytes)
{
    QByteArray out;
    if (!m_handle || m_writing || m_eof)
        return out;
    FbStatus st;
    out.resize(std::max(maxBytes, 1));
    int filled = 0;
    while (filled < out.size()) {
        const unsigned want = unsigned(std::min<qsizetype>(out.size() - filled, 65535));
        unsigned got = 0;
        const int r = m_handle->getSegment(st.get(), want, out.data() + filled, &got);
        if (r == Firebird::IStatus::RESULT_OK || r == Firebird::IStatus::RESULT_SEGMENT) {
            filled += int(got);
            continue;
        }
        if (r == Firebird::IStatus::RESULT_NO_DATA) {
            m_eof = true;
            break;
        }
        st.check();
        break;
    }
    out.truncate(filled);
    return out;
}

void Blob::writeChunk(const char* data, int64_t size)
{
    if (!m_handle || !m_writing)
        throw EDatabaseError(QStringLiteral("Blob non aperto in scrittura"));
    FbStatus st;
    while (size > 0) {
        const unsigned n = unsigned(std::min<int64_t>(size, SegmentSize));
        m_handle->putSegment(st.get(), n, data);
        st.check();
        data += n;
        size -= n;
    }
}

BlobId Blob::close()
{
    if (m_handle) {
        FbStatus st;
        m_handle->close(st.get());
        if (st.failed()) {
            EDatabaseError e = st.error();
            m_handle->release();
            m_handle = nullptr;
            throw e;
        }
        m_handle = nullptr;
    }
    return m_id;
}

QByteArray Blob::read(Transaction& transaction, BlobId id)
{
    if (id.isNull())
        return {};
    Blob b = open(transaction, id);
    QByteArray all;
    const int64_t total = b.totalLength();
    if (total > 0)
        all.reserve(qsizetype(total));
    for (;;) {
        const QByteArray chunk = b.readChunk(1024 * 1024);
        if (chunk.isEmpty())
            break;
        all += chunk;
    }
    b.close();
    return all;
}

QString Blob::readText(Transaction& transaction, BlobId id)
{
    return QString::fromUtf8(read(transaction, id));
}

BlobId Blob::write(Transaction& transaction, const QByteArray& data)
{
    Blob b = create(transaction);
    b.writeChunk(data);
    return b.close();
}

BlobId Blob::writeText(Transaction& transaction, const QString& text)
{
    return write(transaction, text.toUtf8());
}

} // namespace variz
