// series-next: the next number of one or more number series, as a preview that never
// consumes a number (nothing is written, no lock is taken).
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/company/azienda.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <algorithm>
#include <memory>

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString config = varizctl::takeOption(args, QStringLiteral("--config"));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"));
    // An option left over (unknown, or given without its value) is not a series code.
    const bool leftOption = varizctl::hasOption(args);
    if (args.isEmpty() || leftOption) {
        ctx.err << "uso: varizctl series-next <id|codice>... [--db DATABASE] [--db-user U] [--password-file FILE]"
                   " [--config DATABASE_CONFIGURAZIONE --company AZIENDA]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        variz::Connection& conn = *connection;
        std::unique_ptr<variz::Connection> cfg;
        if (!config.isEmpty()) {
            varizctl::DatabaseOption configDatabase = database;
            configDatabase.kind = variz::DatabaseKind::Cfg;
            configDatabase.db = config;
            cfg = configDatabase.connect();
        }
        variz::TAziendaContext context;
        context.company = &conn;
        context.config = cfg.get();
        context.nomeAzienda = company;
        context.registerClient = false;
        variz::TAzienda azienda(context);
        int result = varizctl::Ok;
        for (const QString& arg : args) {
            bool isId = false;
            int id = arg.toInt(&isId);
            if (!isId) {
                const variz::Variant found = variz::SQLValueConn(
                    conn, QStringLiteral("SELECT ID FROM SEZIONALI WHERE CODICE = :CODICE"),
                    variz::SqlParamMap{{QStringLiteral("CODICE"), arg}});
                if (found.isNullOrUnassigned()) {
                    ctx.err << "Sezionale " << arg << " inesistente.\n";
                    result = varizctl::Failed;
                    continue;
                }
                id = found.toInt();
            }
            if (variz::SQLValueConn(conn, QStringLiteral("SELECT ID FROM SEZIONALI WHERE ID = :ID"),
                                    variz::SqlParamMap{{QStringLiteral("ID"), id}})
                    .isUnassigned()) {
                ctx.err << "Sezionale " << arg << " inesistente.\n";
                result = varizctl::Failed;
                continue;
            }
            try {
                const int next = azienda.GetProxNumero(conn, id, 0, true);
                ctx.out << id << "\t" << next << "\t" << azienda.GetSuffisso(conn, id) << "\n";
            } catch (const variz::Exception& e) {
                ctx.err << arg << ": " << e.message() << "\n";
                result = varizctl::Failed;
            }
        }
        return result;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("series-next"),
                               QStringLiteral("series-next <id|codice>...  prossimo numero dei sezionali (anteprima: non consuma numeri)"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
