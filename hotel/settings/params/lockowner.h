#pragma once
// Owners of the locks that workstations share through the databases (named locks, number
// series, record locks, the print journal): the computer name plus the session (the
// attachment id of the connection the lock lives in), so that two program instances on one
// computer are told apart and a lock whose session has ended can be recognised as left
// behind. Every lock kind writes and reads its owner through these routines.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace variz {

class Connection;

// "HOST|<session>".
QString LockOwnerText(const QString& host, int64_t session);
// Splits an owner text. False when it records no session (a bare computer name, written by
// a program that knew no sessions); host is then the whole text.
bool ParseLockOwner(const QString& owner, QString& host, int64_t& session);
// True while an attachment with that id exists on the connection's database (the list of
// AttachedUsers, read in a transaction of its own, so the answer is current).
bool IsSessionAlive(Connection& conn, int64_t session);
// The owner texts of the list whose session has ended, read against one list of the
// attachments. An owner that records no session (a bare computer name) counts as ended
// when bareEnded is set, otherwise it is left out.
QStringList EndedLockOwners(Connection& conn, const QStringList& owners, bool bareEnded);

} // namespace variz
