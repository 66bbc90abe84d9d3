#include "hotel/settings/company/lockowner.h"
#include "common/db/connection.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"

namespace variz {

QString LockOwnerText(const QString& host, int64_t session)
{
    return host + u'|' + QString::number(session);
}

bool ParseLockOwner(const QString& owner, QString& host, int64_t& session)
{
    const qsizetype bar = owner.lastIndexOf(u'|');
    if (bar < 0) {
        host = owner.trimmed();
        session = 0;
        return false;
    }
    bool ok = false;
    const qint64 value = owner.mid(bar + 1).trimmed().toLongLong(&ok);
    host = owner.left(bar);
    session = ok ? value : 0;
    return ok;
}

bool IsSessionAlive(Connection& conn, int64_t session)
{
    // The monitoring tables are a snapshot per transaction: a new one sees the present.
    Transaction tr(conn, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::NoWait);
    tr.setReadOnly(true);
    tr.start();
    try {
        Statement st(conn, QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"), &tr);
        st.setParam(0, Variant(session));
        st.execute();
        const bool alive = st.field(0).toInt64() > 0;
        tr.commit();
        return alive;
    } catch (...) {
        tr.rollback();
        throw;
    }
}

} // namespace variz
