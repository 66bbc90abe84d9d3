// series-next: the next number of one or more number series, as a preview that never
// consumes a number (nothing is written, no lock is taken).
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/azienda.h"
#include "varizctl/command.h"
#include "varizctl/dbpasswordoption.h"
#include <algorithm>
#include <memory>

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString db = varizctl::takeOption(args, QStringLiteral("--db"), variz::DefaultDatabasePath());
    const QString dbUser = varizctl::takeOption(args, QStringLiteral("--db-user"));
    varizctl::DbPasswordOption dbPassword;
    if (!dbPassword.take(args, ctx.err))
        return varizctl::Usage;
    const QString config = varizctl::takeOption(args, QStringLiteral("--config"));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"));
    // An option left over (unknown, or given without its value) is not a series code.
    const bool leftOption = std::any_of(args.cbegin(), args.cend(),
                                        [](const QString& a) { return a.startsWith(QStringLiteral("--")); });
    if (args.isEmpty() || leftOption) {
        ctx.err << "uso: varizctl series-next <id|codice>... [--db DATABASE] [--db-user U] [--password-file FILE]"
                   " [--config DATABASE_CONFIGURAZIONE --company AZIENDA]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const QString password = dbPassword.read();
        variz::Connection conn(db, dbUser, password);
        conn.connect();
        std::unique_ptr<variz::Connection> cfg;
        if (!config.isEmpty()) {
            cfg = std::make_unique<variz::Connection>(config, dbUser, password);
            cfg->connect();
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
                               run});

} // namespace
