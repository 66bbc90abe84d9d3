#include "varizctl/databasecheck.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "hotel/shell/startup/programpaths.h"
#include <QFileInfo>
#include <QSet>

namespace varizctl {

namespace {

// One table that only the configuration database has, one that only the company database
// has, and one that the archive shares with the company database (it holds copies of the
// company's document tables and nothing else).
const QString ConfigurationTable = QStringLiteral("PARAMETRI");
const QString CompanyTable = QStringLiteral("PRENOTAZ");
const QString ArchiveTable = QStringLiteral("MOVFISC");

} // namespace

QString DefaultDatabaseOf(variz::DatabaseKind kind)
{
    switch (kind) {
    case variz::DatabaseKind::Cfg: return variz::DefaultConfigDatabasePath();
    case variz::DatabaseKind::Azienda: return variz::DefaultCompanyDatabasePath();
    case variz::DatabaseKind::Alt: return QString();
    }
    return QString();
}

QString KindName(variz::DatabaseKind kind)
{
    return kind == variz::DatabaseKind::Alt ? QStringLiteral("archivio dell'azienda") : variz::KindDescription(kind);
}

std::optional<variz::DatabaseKind> DetectDatabaseKind(variz::Connection& conn)
{
    QSet<QString> found;
    variz::Cursor cur(conn, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                           "RDB$RELATION_NAME IN (?, ?, ?) AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    cur.setParam(0, ConfigurationTable);
    cur.setParam(1, CompanyTable);
    cur.setParam(2, ArchiveTable);
    for (cur.open(); !cur.eof(); cur.next())
        found.insert(cur.field(0).toString());
    cur.close();
    const bool configuration = found.contains(ConfigurationTable);
    const bool company = found.contains(CompanyTable);
    if (configuration && !company && !found.contains(ArchiveTable))
        return variz::DatabaseKind::Cfg;
    if (configuration)
        return std::nullopt;
    if (company)
        return variz::DatabaseKind::Azienda;
    if (found.contains(ArchiveTable))
        return variz::DatabaseKind::Alt;
    return std::nullopt;
}

void RequireDatabaseKind(variz::Connection& conn, variz::DatabaseKind kind)
{
    const std::optional<variz::DatabaseKind> found = DetectDatabaseKind(conn);
    if (found == kind)
        return;
    const QString head = QStringLiteral("Il database %1 non è un %2").arg(conn.database(), KindName(kind));
    if (found)
        throw variz::Exception(QStringLiteral("%1: è un %2.").arg(head, KindName(*found)));
    throw variz::Exception(QStringLiteral("%1: non contiene le tabelle di un database del programma.").arg(head));
}

void RequireDatabaseFile(const variz::Connection& conn)
{
    if (conn.isEmbedded() && !QFileInfo::exists(conn.databasePath()))
        throw variz::Exception(QStringLiteral("database non trovato: ") + conn.databasePath());
}

} // namespace varizctl
