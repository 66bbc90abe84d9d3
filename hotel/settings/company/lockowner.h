#pragma once
// Owners of the locks that workstations share through the company database: the computer
// name plus the session (the attachment id of the connection the lock lives in), so that
// two program instances on one computer are told apart and a lock whose session has ended
// can be recognised as left behind.
#include <QString>
#include <cstdint>

namespace variz {

class Connection;

// "HOST|<session>".
QString LockOwnerText(const QString& host, int64_t session);
// Splits an owner text. False when it records no session (a bare computer name, written by
// a program that knew no sessions); host is then the whole text.
bool ParseLockOwner(const QString& owner, QString& host, int64_t& session);
// True while an attachment with that id exists on the connection's database. Read in a
// transaction of its own, so the answer is current.
bool IsSessionAlive(Connection& conn, int64_t session);

} // namespace variz
