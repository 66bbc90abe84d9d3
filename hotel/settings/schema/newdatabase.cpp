#include "hotel/settings/schema/newdatabase.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/schema/updatescriptreader.h"
#include <QFile>
#include <QSysInfo>

namespace variz {

int StartingVersion(DatabaseKind kind, const QByteArray& script)
{
    const TDatabaseUpdateStepList steps =
        LoadUpdateSteps(script.isEmpty() ? EmbeddedUpdateScript() : script, KindSection(kind));
    if (steps.empty())
        throw EUpdateScriptError(QStringLiteral("Lo script di aggiornamento non contiene passi per il %1.")
                                     .arg(KindDescription(kind)));
    return steps.front().DBVersion - 1;
}

namespace {

void seedConfiguration(Connection& conn, const NewDatabaseOptions& options)
{
    const QString host = options.workstation.isEmpty() ? QSysInfo::machineHostName() : options.workstation;
    if (options.companyName.trimmed().isEmpty())
        throw Exception(QStringLiteral("Il nome dell'azienda non può essere vuoto."));
    if (host.trimmed().isEmpty())
        throw Exception(QStringLiteral("Il nome della postazione non può essere vuoto."));
    Transaction tr(conn);
    tr.start();
    try {
        Statement company(conn, QStringLiteral("INSERT INTO AZIENDE (NOME, RAGSOC, PREDEFINITA) VALUES (:NOME, :NOME, 1)"), &tr);
        company.setParam(QStringLiteral("NOME"), options.companyName.trimmed());
        company.execute();
        Statement ws(conn, QStringLiteral("INSERT INTO POSTAZIONI (HOST) VALUES (:HOST)"), &tr);
        ws.setParam(QStringLiteral("HOST"), host.trimmed());
        ws.execute();
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
}

} // namespace

void CreateNewDatabase(const QString& database, DatabaseKind kind, const NewDatabaseOptions& options)
{
    const int start = StartingVersion(kind, options.update.script);
    Connection conn(database, TDBAccess::DBUsername(dbuRestore), options.password);
    conn.createDatabase();
    try {
        conn.executeImmediate(QStringLiteral("CREATE SEQUENCE DBVERSION"));
        conn.executeImmediate(QStringLiteral("SET GENERATOR DBVERSION TO %1").arg(start));
        // Whoever connects reads the version first (the updater does, before it checks the user).
        conn.executeImmediate(QStringLiteral("GRANT USAGE ON SEQUENCE DBVERSION TO PUBLIC"));
        UpdateOptions update = options.update;
        update.raiseOnError = true;
        // Nobody else can be attached to a database this call has just created: the pauses
        // that let other programs detach before the updater reconnects have nothing to wait for.
        update.reconnectDelayMs = 0;
        UpdateDatabase(conn, kind, update);
        if (kind == DatabaseKind::Cfg)
            seedConfiguration(conn, options);
        conn.disconnect();
    } catch (...) {
        if (conn.isEmbedded()) {
            try {
                if (!conn.isConnected())
                    conn.connect();
                conn.dropDatabase();
            } catch (const std::exception&) {
                conn.disconnect();
                QFile::remove(conn.databasePath());
            }
        }
        throw;
    }
}

} // namespace variz
