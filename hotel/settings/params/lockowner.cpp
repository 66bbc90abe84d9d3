#include "hotel/settings/params/lockowner.h"
#include "common/db/attachedusers.h"
#include <QSet>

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

namespace {

QSet<int64_t> liveSessions(Connection& conn)
{
    QSet<int64_t> live;
    for (const AttachedUser& u : AttachedUsers(conn))
        live.insert(u.attachmentId);
    return live;
}

} // namespace

bool IsSessionAlive(Connection& conn, int64_t session)
{
    return liveSessions(conn).contains(session);
}

QStringList EndedLockOwners(Connection& conn, const QStringList& owners, bool bareEnded)
{
    QStringList ended;
    if (owners.isEmpty())
        return ended;
    const QSet<int64_t> live = liveSessions(conn);
    for (const QString& owner : owners) {
        QString host;
        int64_t session = 0;
        if (ParseLockOwner(owner, host, session) ? !live.contains(session) : bareEnded)
            ended << owner;
    }
    return ended;
}

} // namespace variz
