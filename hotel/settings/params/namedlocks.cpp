#include "hotel/settings/params/namedlocks.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/lockowner.h"
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace variz {

namespace {

const QString kAzienda = QStringLiteral("AZIENDA");
const QString kKey = QStringLiteral("CHIAVE");
const QString kKeyUpper = QStringLiteral("CHIAVEU");
const QString kOwner = QStringLiteral("PROPRIETARIO");

QString lockKey(TProgrParams param)
{
    const QString key = GetProgrParamName(param, true);
    if (key.isEmpty())
        throw Exception(QStringLiteral("Il parametro %1 non ha un blocco.").arg(int(param)));
    return key;
}

} // namespace

TNamedLocks::TNamedLocks(Connection& ibConn, const QString& azienda, const QString& host,
                         std::function<int()> retries)
    : m_conn(ibConn), m_azienda(azienda), m_host(host), m_retries(std::move(retries))
{
}

QString TNamedLocks::Owner() const
{
    m_conn.checkConnected();
    return LockOwnerText(m_host, m_conn.attachmentId());
}

int TNamedLocks::attempts() const
{
    return std::max(1, m_retries ? m_retries() : -1);
}

bool TNamedLocks::LockParameter(TProgrParams param)
{
    const QString owner = Owner();
    if (param == TProgrParams::ppAll) {
        try {
            Statement st(m_conn, QStringLiteral(
                "UPDATE PARAMETRI SET VAL_PARAMETRO = :PROPRIETARIO\n"
                "WHERE ID_PARAMETRO LIKE 'Lock%' AND ID_AZIENDA = :AZIENDA\n"
                "  AND (VAL_PARAMETRO IS NULL OR VAL_PARAMETRO = '')"));
            st.setParam(kOwner, owner);
            st.setParam(kAzienda, m_azienda);
            TryDSQLExecute(st, attempts());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    const QString key = lockKey(param);
    // Taken only while still free: the rows changed decide, so two sessions reading the
    // same free row cannot both win. A session that meets the row while another one is
    // writing it gets a lock conflict: the other one is taking it.
    Statement take(m_conn, QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = :PROPRIETARIO\n"
        "WHERE UPPER(ID_PARAMETRO) = :CHIAVEU AND ID_AZIENDA = :AZIENDA\n"
        "  AND (VAL_PARAMETRO IS NULL OR VAL_PARAMETRO = '')"));
    take.setParam(kOwner, owner);
    take.setParam(kKeyUpper, key.toUpper());
    take.setParam(kAzienda, m_azienda);
    // A lock row that does not exist yet is created already taken; the unique index of
    // PARAMETRI lets only one session create it.
    Statement create(m_conn, QStringLiteral(
        "INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO)\n"
        "SELECT CAST(:AZIENDA AS VARCHAR(64)), NULL, CAST(:CHIAVE AS VARCHAR(80)),\n"
        "       CAST(:PROPRIETARIO AS VARCHAR(4000)) FROM RDB$DATABASE\n"
        "WHERE NOT EXISTS (SELECT 1 FROM PARAMETRI WHERE UPPER(ID_PARAMETRO) = :CHIAVEU\n"
        "                  AND ID_AZIENDA = :AZIENDA)"));
    create.setParam(kOwner, owner);
    create.setParam(kKey, key);
    create.setParam(kKeyUpper, key.toUpper());
    create.setParam(kAzienda, m_azienda);

    const int maxAttempts = attempts();
    for (int attempt = 1;; ++attempt) {
        try {
            take.execute();
            if (take.rowsAffected() > 0)
                return true;
            create.execute();
            return create.rowsAffected() > 0;
        } catch (const EDatabaseError& e) {
            if (e.isLockConflict() || e.isUniqueViolation())
                return false;
            if (attempt >= maxAttempts)
                throw;
        } catch (const Exception&) {
            if (attempt >= maxAttempts)
                throw;
        }
        QThread::msleep(20);
    }
}

bool TNamedLocks::TryLockParameter(TProgrParams param, int timeOutMs)
{
    QElapsedTimer timer;
    timer.start();
    bool taken = LockParameter(param);
    while (!taken && timer.elapsed() <= timeOutMs)
        taken = LockParameter(param);
    return taken;
}

void TNamedLocks::UnLockParameter(TProgrParams param)
{
    const QString owner = Owner();
    Statement st(m_conn);
    if (param == TProgrParams::ppAll) {
        st.setSql(QStringLiteral(
            "UPDATE PARAMETRI SET VAL_PARAMETRO = NULL\n"
            "WHERE ID_PARAMETRO LIKE 'Lock%' AND ID_AZIENDA = :AZIENDA AND VAL_PARAMETRO = :PROPRIETARIO"));
        st.setParam(kAzienda, m_azienda);
    } else {
        const QString key = GetProgrParamName(param, true);
        if (key.isEmpty())
            return;
        // The same lock of every company that this session holds.
        st.setSql(QStringLiteral(
            "UPDATE PARAMETRI SET VAL_PARAMETRO = NULL\n"
            "WHERE UPPER(ID_PARAMETRO) = :CHIAVEU AND VAL_PARAMETRO = :PROPRIETARIO"));
        st.setParam(kKeyUpper, key.toUpper());
    }
    st.setParam(kOwner, owner);
    TryDSQLExecute(st, attempts());
}

int TNamedLocks::ReleaseDeadSessionLocks(Transaction* readTransaction)
{
    // Only owners of this workstation, and only those with no attachment left: another
    // program of the same workstation that is still running keeps its locks.
    QStringList owners;
    {
        Cursor cur(m_conn, QStringLiteral(
            "SELECT DISTINCT VAL_PARAMETRO FROM PARAMETRI\n"
            "WHERE (ID_PARAMETRO LIKE 'Lock%' OR ID_PARAMETRO = 'HR_LockCalcoloAddebiti') AND ID_AZIENDA = :AZIENDA\n"
            "  AND (VAL_PARAMETRO = :HOST OR VAL_PARAMETRO STARTING WITH :PREFISSO)"), readTransaction);
        cur.setParam(kAzienda, m_azienda);
        cur.setParam(QStringLiteral("HOST"), m_host);
        cur.setParam(QStringLiteral("PREFISSO"), m_host + u'|');
        for (cur.open(); !cur.eof(); cur.next())
            owners << cur.field(0).toString();
        cur.close();
    }
    // A bare workstation name was written by a program that recorded no session.
    const QStringList dead = EndedLockOwners(m_conn, owners, true);
    if (dead.isEmpty())
        return 0;

    // Each owner is freed only while it still holds the lock, all in one transaction.
    Transaction tr(m_conn);
    tr.start();
    int freed = 0;
    try {
        Statement st(m_conn, QStringLiteral(
            "UPDATE PARAMETRI SET VAL_PARAMETRO = NULL\n"
            "WHERE (ID_PARAMETRO LIKE 'Lock%' OR ID_PARAMETRO = 'HR_LockCalcoloAddebiti')\n"
            "  AND ID_AZIENDA = :AZIENDA AND VAL_PARAMETRO = :PROPRIETARIO"), &tr);
        for (const QString& owner : dead) {
            st.setParam(kAzienda, m_azienda);
            st.setParam(kOwner, owner);
            TryDSQLExecute(st, attempts());
            freed += int(st.rowsAffected());
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return freed;
}

QString TNamedLocks::Holder(TProgrParams param) const
{
    const Variant v = SQLValueConn(m_conn, QStringLiteral(
        "SELECT FIRST 1 VAL_PARAMETRO FROM PARAMETRI\n"
        "WHERE UPPER(ID_PARAMETRO) = :CHIAVEU AND ID_AZIENDA = :AZIENDA"),
        SqlParamMap{{kKeyUpper, lockKey(param).toUpper()}, {kAzienda, m_azienda}});
    return v.toString();
}

} // namespace variz
