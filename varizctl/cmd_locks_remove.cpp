// locks-remove: removes one record lock (TIPO/RIF1/RIF2), or every lock whose session has
// ended.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "hotel/settings/company/lockmanager.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const bool allDead = varizctl::takeFlag(args, QStringLiteral("--all-dead"));
    int key[3] = {0, 0, 0};
    bool ok = allDead ? args.isEmpty() : args.size() == 1;
    if (ok && !allDead) {
        const QStringList parts = args.first().split(u'/');
        ok = parts.size() == 3;
        for (int i = 0; ok && i < 3; ++i)
            key[i] = parts[i].toInt(&ok);
    }
    if (!ok) {
        ctx.err << "uso: varizctl locks-remove <tipo/rif1/rif2 | --all-dead> [--db DATABASE] [--db-user U] "
                   "[--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        variz::Connection& conn = *connection;
        if (allDead) {
            variz::TdmLockManager::Options options;
            variz::TdmLockManager manager(conn, nullptr, options);
            ctx.out << manager.ReleaseDeadSessionLocks(true) << "\n";
            return varizctl::Ok;
        }
        variz::Statement st(conn, QStringLiteral("DELETE FROM LOCKS WHERE TIPO = :TIPO AND RIF1 = :RIF1 AND RIF2 = :RIF2"));
        variz::BindParams(st, {{QStringLiteral("TIPO"), key[0]}, {QStringLiteral("RIF1"), key[1]},
                               {QStringLiteral("RIF2"), key[2]}});
        st.execute();
        if (st.rowsAffected() == 0) {
            ctx.err << "Nessun blocco " << args.first() << ".\n";
            return varizctl::Failed;
        }
        ctx.out << st.rowsAffected() << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("locks-remove"),
                               QStringLiteral("locks-remove <tipo/rif1/rif2|--all-dead>  rimuove un blocco dei record o quelli di sessioni terminate"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
