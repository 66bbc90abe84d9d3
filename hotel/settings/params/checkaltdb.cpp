#include "hotel/settings/params/checkaltdb.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "hotel/settings/schema/dbupdater.h"
#include <QElapsedTimer>

namespace variz {

namespace {

bool connectAndCheckUsers(Connection& db)
{
    try {
        TDBAccess access;
        return access.CheckDBUsers(db, false, false, QStringLiteral("Verifica dell'archivio alternativo"));
    } catch (const std::exception&) {
        return false;
    }
}

bool updateArchive(Connection& db)
{
    UpdateOptions options;
    options.raiseOnError = false;
    return UpdateDatabase(db, DatabaseKind::Alt, options);
}

} // namespace

bool CheckAltDB(bool force, const TAltDbContext& context)
{
    const bool configured = !context.altPath.isEmpty();
    if (!force || !configured)
        return !force && configured;
    if (!context.dbAlt)
        return false;
    try {
        Connection& db = *context.dbAlt;
        bool ready = false;
        if (db.isConnected()) {
            try {
                db.ping();
                ready = true;
            } catch (const std::exception&) {
                db.disconnect();
            }
        }
        if (!ready) {
            const auto attempt = context.connectAndCheck ? context.connectAndCheck : connectAndCheckUsers;
            QElapsedTimer since;
            since.start();
            do {
                ready = attempt(db);
            } while (!ready && since.elapsed() / 1000 <= context.altTimeoutSeconds);
        }
        if (!ready)
            return false;
        return context.update ? context.update(db) : updateArchive(db);
    } catch (const std::exception&) {
        return false;
    }
}

TAltDbContext& AltDbContext()
{
    static TAltDbContext context;
    return context;
}

bool CheckAltDB(bool force)
{
    return CheckAltDB(force, AltDbContext());
}

} // namespace variz
