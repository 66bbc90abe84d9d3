#pragma once
// The one routine that checks stored passwords of users and companies, and the forms they
// are stored in. A password is stored sealed by the installation's secret codec (AES-GCM,
// "enc1:..."); the keyless legacy encoding is still accepted, and a password that matched
// in that form is rewritten sealed. Nothing here hands out a clear password: callers get
// yes or no.
#include <QString>

namespace variz {

class Connection;

// Whose password: the row and column that store it in the configuration database.
enum class TPasswordOwner { User, Company };

// True when typed is the password stored as stored. An empty (or null) stored value is the
// empty password. A sealed value needs the program's codec (no codec: never matches).
// legacy, when given, tells whether the match was against the legacy form.
bool VerifyStoredPassword(const QString& stored, const QString& typed, bool* legacy = nullptr,
                          TPasswordOwner owner = TPasswordOwner::User);
// The sealed form of a clear password (empty stays empty). Raises Exception when the program
// has no secret codec.
QString EncryptStoredPassword(const QString& clear, TPasswordOwner owner = TPasswordOwner::User);
// Checks typed against the row of the user (USERNAME) or company (NOME) named by key, matched
// exactly, and rewrites a legacy match sealed. False for a missing row.
bool CheckStoredPassword(Connection& config, TPasswordOwner owner, const QString& key,
                         const QString& typed);
// The same check against stored, the value already read from that row: a legacy match is
// rewritten sealed in the row (when config is given) and stored becomes what the row then
// holds. A failed rewrite leaves both as they were; the check still stands.
bool CheckStoredPassword(Connection* config, TPasswordOwner owner, const QString& key,
                         QString& stored, const QString& typed);
// Writes the sealed form of clear into the owner's row and returns it; the row keeps its
// value (and the result is that value) when it was changed meanwhile or no codec exists.
QString UpgradeStoredPassword(Connection& config, TPasswordOwner owner, const QString& key,
                              const QString& clear);

} // namespace variz
