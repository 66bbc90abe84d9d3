#pragma once
// The version of the engine behind a connection, read from the attachment itself (works the
// same embedded and through a server, with no service manager).
#include <QString>

namespace variz {

class Connection;
class Transaction;

// "3.0.11" and the like.
QString EngineVersion(Connection& connection, Transaction* transaction = nullptr);
// The major version of such a text; 0 when it is not one.
int EngineMajorVersion(const QString& version);
// Whether the statements written for Firebird 3 and later (rights on generators, metadata
// rights) apply to an engine of that version.
bool RunsFirebird3Texts(const QString& version);

} // namespace variz
