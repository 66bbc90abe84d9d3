#include "hotel/settings/params/lockowner.h"
#include "common/db/attachedusers.h"
#include "common/core/errors.h"
#include <QSet>
#include <optional>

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

// Every live attachment, of any user: a lock held by another program user must not look
// ended because this connection cannot see that user's attachments.
// When the list cannot be complete (the user lacks the monitoring role) the answer is
// "unknown": every session is then taken as alive, so nothing is freed on a guess.
std::optional<QSet<int64_t>> liveSessions(Connection& conn)
{
    std::vector<AttachedUser> users;
    try {
        users = AllAttachedUsers(conn);
    } catch (const Exception&) {
        return std::nullopt;
    }
    QSet<int64_t> live;
    for (const AttachedUser& u : users)
        live.insert(u.attachmentId);
    return live;
}

} // namespace

bool IsSessionAlive(Connection& conn, int64_t session)
{
    const std::optional<QSet<int64_t>> live = liveSessions(conn);
    return !live || live->contains(session);
}

QStringList EndedLockOwners(Connection& conn, const QStringList& owners, bool bareEnded)
{
    QStringList ended;
    if (owners.isEmpty())
        return ended;
    const std::optional<QSet<int64_t>> known = liveSessions(conn);
    if (!known)
        return ended;
    const QSet<int64_t>& live = *known;
    for (const QString& owner : owners) {
        QString host;
        int64_t session = 0;
        if (ParseLockOwner(owner, host, session) ? !live.contains(session) : bareEnded)
            ended << owner;
    }
    return ended;
}

} // namespace variz
