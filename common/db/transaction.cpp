#include "common/db/transaction.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/fbstatus.h"
#include "common/db/firebirdenv.h"
#include "common/core/errors.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <algorithm>

namespace variz {

Transaction::Transaction(Connection& connection, Isolation isolation, LockResolution lockResolution)
    : m_connection(&connection)
    , m_isolation(isolation)
    , m_lockResolution(lockResolution)
{
    connection.registerTransaction(this);
}

Transaction::Transaction(Connection& connection, bool isDefault)
    : m_connection(&connection)
    , m_isDefault(isDefault)
{
    connection.registerTransaction(this);
}

Transaction::~Transaction()
{
    if (m_handle) {
        try {
            rollback();
        } catch (...) {
            if (m_handle)
                m_handle->release();
            m_handle = nullptr;
        }
    }
    for (Cursor* c : std::vector<Cursor*>(m_cursors))
        c->releaseResultSet();
    if (m_connection)
        m_connection->unregisterTransaction(this);
}

void Transaction::checkIdle(const char* what) const
{
    if (m_handle)
        throw EDatabaseError(QStringLiteral("Impossibile cambiare %1 a transazione avviata")
                                 .arg(QString::fromLatin1(what)));
}

void Transaction::setIsolation(Isolation isolation)
{
    checkIdle("l'isolamento");
    m_isolation = isolation;
}

void Transaction::setLockResolution(LockResolution lockResolution)
{
    checkIdle("l'attesa dei lock");
    m_lockResolution = lockResolution;
}

void Transaction::setReadOnly(bool readOnly)
{
    checkIdle("la sola lettura");
    m_readOnly = readOnly;
}

void Transaction::setLockTimeout(int seconds)
{
    checkIdle("l'attesa dei lock");
    m_lockTimeout = std::max(0, seconds);
}

void Transaction::start()
{
    if (m_handle)
        throw EDatabaseError(QStringLiteral("Transazione già avviata"));
    ensureStarted();
    m_explicit = true;
}

void Transaction::ensureStarted()
{
    if (m_handle)
        return;
    if (!m_connection)
        throw EDatabaseError(QStringLiteral("Non connesso al database"));
    m_connection->checkConnected();
    FbStatus st;
    Firebird::IXpbBuilder* tpb =
        FirebirdEnv::util()->getXpbBuilder(st.get(), Firebird::IXpbBuilder::TPB, nullptr, 0);
    st.check();
    struct Release
    {
        Firebird::IXpbBuilder* b;
        ~Release() { b->dispose(); }
    } release{tpb};
    if (m_isolation == Isolation::ReadCommitted) {
        tpb->insertTag(st.get(), isc_tpb_read_committed);
        tpb->insertTag(st.get(), isc_tpb_rec_version);
    } else {
        tpb->insertTag(st.get(), isc_tpb_concurrency);
    }
    tpb->insertTag(st.get(), m_readOnly ? isc_tpb_read : isc_tpb_write);
    if (m_lockResolution == LockResolution::Wait) {
        tpb->insertTag(st.get(), isc_tpb_wait);
        if (m_lockTimeout > 0)
            tpb->insertInt(st.get(), isc_tpb_lock_timeout, m_lockTimeout);
    } else {
        tpb->insertTag(st.get(), isc_tpb_nowait);
    }
    st.check();
    Firebird::ITransaction* t = m_connection->handle()->startTransaction(
        st.get(), tpb->getBufferLength(st.get()), tpb->getBuffer(st.get()));
    st.check();
    m_handle = t;
    m_explicit = false;
}

void Transaction::closeCursors()
{
    for (Cursor* c : std::vector<Cursor*>(m_cursors))
        c->releaseResultSet();
    m_cursors.clear();
}

void Transaction::ended()
{
    m_handle = nullptr;
    m_explicit = false;
    m_ranDdl = false;
}

void Transaction::schemaMayHaveChanged()
{
    // The DDL takes effect when the transaction ends: statements prepared before that, kept
    // or in use, must not be kept, nor may they hold the objects the commit changes.
    if (m_ranDdl && m_connection)
        m_connection->clearStatementCache();
    m_ranDdl = false;
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    closeCursors();
    schemaMayHaveChanged();
    FbStatus st;
    m_handle->commit(st.get());
    st.check();
    ended();
}

void Transaction::commitRetaining()
{
    if (!m_handle)
        return;
    schemaMayHaveChanged();
    FbStatus st;
    m_handle->commitRetaining(st.get());
    st.check();
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    closeCursors();
    schemaMayHaveChanged();
    FbStatus st;
    m_handle->rollback(st.get());
    if (st.failed()) {
        EDatabaseError e = st.error();
        // A lost connection cannot roll back; the engine does it when it notices.
        if (e.isConnectionLost()) {
            m_handle->release();
            ended();
        }
        throw e;
    }
    ended();
}

void Transaction::rollbackRetaining()
{
    if (!m_handle)
        return;
    schemaMayHaveChanged();
    FbStatus st;
    m_handle->rollbackRetaining(st.get());
    st.check();
}

int64_t Transaction::transactionId() const
{
    if (!m_handle)
        return 0;
    FbStatus st;
    const unsigned char items[] = {isc_info_tra_id, isc_info_end};
    unsigned char buf[32] = {};
    m_handle->getInfo(st.get(), sizeof(items), items, sizeof(buf), buf);
    st.check();
    if (buf[0] != isc_info_tra_id)
        return 0;
    const short len = short(isc_portable_integer(buf + 1, 2));
    return isc_portable_integer(buf + 3, len);
}

void Transaction::detach()
{
    closeCursors();
    if (m_handle) {
        FbStatus st;
        m_handle->rollback(st.get());
        if (st.failed())
            m_handle->release();
        ended();
    }
}

void Transaction::cursorOpened(Cursor* c)
{
    m_cursors.push_back(c);
}

void Transaction::cursorClosed(Cursor* c)
{
    m_cursors.erase(std::remove(m_cursors.begin(), m_cursors.end(), c), m_cursors.end());
    if (isAutoCommit() && m_handle && m_cursors.empty())
        commit();
}

void Transaction::statementDone(bool ok)
{
    if (!isAutoCommit() || !m_handle)
        return;
    if (!m_cursors.empty()) {
        if (ok)
            commitRetaining();
        return;
    }
    if (ok)
        commit();
    else
        rollback();
}

} // namespace variz
