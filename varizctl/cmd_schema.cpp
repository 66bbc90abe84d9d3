// Schema commands: update a database to the current version, print its version, dump its
// schema in a stable text form. Without a database they work on the program's own: the
// default database of the kind named (update), or the company database.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "common/db/generators.h"
#include "hotel/settings/schema/dbupdater.h"
#include "hotel/settings/schema/schemadump.h"
#include "varizctl/cmd_schemaprogress.h"
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"
#include "varizctl/dbpasswordoption.h"
#include <memory>

namespace {

int update(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"),
                                              variz::TDBAccess::DBUsername(variz::dbuPlusOrlevoHotelBeauty));
    varizctl::DbPasswordOption password;
    if (!password.take(args, ctx.err))
        return varizctl::Usage;
    int kind = 0;
    if (args.isEmpty() || args.size() > 2 || !varizctl::ParseDatabaseKind(args[0], kind)
        || varizctl::hasOption(args)) {
        ctx.err << "uso: varizctl schema-update <azienda|cfg|alt> [<database>] [--user UTENTE] [--password-file FILE]\n"
                   "  senza <database>: il database di configurazione o quello dell'azienda del programma\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    const QString database = args.size() == 2 ? args[1] : varizctl::DefaultDatabaseOf(variz::DatabaseKind(kind));
    if (database.isEmpty()) {
        ctx.err << "schema-update: l'archivio non ha un database predefinito, indicarne il percorso\n";
        return varizctl::Usage;
    }
    varizctl::TerminalProgress progress(ctx.err);
    variz::UpdateOptions options;
    options.raiseOnError = true;
    options.progress = &progress;
    try {
        variz::Connection conn(database, user, password.read());
        varizctl::RequireDatabaseFile(conn);
        conn.connect();
        // The steps of one kind run on a database of another would build that kind's tables
        // in it. A database without any of the program's tables is the updater's to judge.
        if (const auto found = varizctl::DetectDatabaseKind(conn); found && *found != variz::DatabaseKind(kind))
            varizctl::RequireDatabaseKind(conn, variz::DatabaseKind(kind));
        variz::UpdateDatabase(conn, variz::DatabaseKind(kind), options);
        ctx.out << variz::GeneratorValue(conn, QStringLiteral("DBVERSION")) << "\n";
    } catch (const variz::Exception& e) {
        progress.finish();
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

// The one-database commands: "[<database>] [--user U] [--password-file F]" (default the
// company database), connected as the given user (default the kind of program that
// normally does the work).
std::unique_ptr<variz::Connection> openOneDatabase(varizctl::Context& ctx, const char* command,
                                                  variz::TDBUser defaultUser)
{
    QStringList args = ctx.args;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"), variz::TDBAccess::DBUsername(defaultUser));
    varizctl::DbPasswordOption password;
    if (!password.take(args, ctx.err))
        return nullptr;
    if (args.size() > 1 || varizctl::hasOption(args)) {
        ctx.err << "uso: varizctl " << command << " [<database>] [--user UTENTE] [--password-file FILE]\n"
                   "  senza <database>: il database dell'azienda del programma\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return nullptr;
    }
    const QString database = args.isEmpty() ? varizctl::DefaultDatabaseOf(variz::DatabaseKind::Azienda) : args[0];
    auto conn = std::make_unique<variz::Connection>(database, user, password.read());
    varizctl::RequireDatabaseFile(*conn);
    conn->connect();
    return conn;
}

int version(varizctl::Context& ctx)
{
    const auto conn = openOneDatabase(ctx, "schema-version", variz::dbuPlusOrlevoHotelBeauty);
    if (!conn)
        return varizctl::Usage;
    if (!variz::GeneratorExists(*conn, QStringLiteral("DBVERSION"))) {
        ctx.err << "Il database non contiene la versione dello schema (generatore DBVERSION).\n";
        return varizctl::Failed;
    }
    ctx.out << variz::GeneratorValue(*conn, QStringLiteral("DBVERSION")) << "\n";
    return varizctl::Ok;
}

int dump(varizctl::Context& ctx)
{
    const auto conn = openOneDatabase(ctx, "schema-dump", variz::dbuRestore);
    if (!conn)
        return varizctl::Usage;
    ctx.out << variz::DumpSchema(*conn);
    return varizctl::Ok;
}

const varizctl::Registrar regUpdate({QStringLiteral("schema-update"),
                                     QStringLiteral("schema-update <azienda|cfg|alt> [<database>]  aggiorna lo schema "
                                                    "(senza database: quello del programma di quel tipo)"),
                                     update});
const varizctl::Registrar regVersion({QStringLiteral("schema-version"),
                                      QStringLiteral("schema-version [<database>]  versione dello schema"), version,
                                      variz::DatabaseKind::Azienda});
const varizctl::Registrar regDump({QStringLiteral("schema-dump"),
                                   QStringLiteral("schema-dump [<database>]  schema in forma di testo stabile"), dump,
                                   variz::DatabaseKind::Azienda});

} // namespace
