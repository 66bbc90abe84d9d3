#pragma once
// The three kinds of database that the schema updater brings up to date, with the section of
// the update script that describes each and the version this build supports.
#include <QString>

namespace variz {

enum class DatabaseKind { Azienda = 0, Alt = 1, Cfg = 2 };

// "database dell'azienda" (company and alternate archive) or "database di configurazione".
QString KindDescription(DatabaseKind kind);
// The section element of the update script: "DbAzienda", "DbAlt", "DbCfg".
QString KindSection(DatabaseKind kind);
// The version of the schema this build works with: the highest step of the kind's section.
int SupportedVersion(DatabaseKind kind);
// The kind of a number 0..2; false when out of range.
bool KindFromInt(int value, DatabaseKind& kind);

} // namespace variz
