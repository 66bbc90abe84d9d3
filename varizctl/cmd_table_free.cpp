// table-free: frees a restaurant table (its session data; a take-away table is deleted with
// its order), as settling its bill does.
#include "varizctl/restaurantcommand.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    bool ok = args.size() == 1;
    const int tavolo = ok ? args.first().toInt(&ok) : 0;
    if (!ok) {
        ctx.err << "uso: varizctl table-free <tavolo> [--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    return varizctl::RunRestaurantOperation(ctx, database, false, [&](variz::TdmRist& dm) {
        dm.LiberaTavolo(tavolo);
        return QStringLiteral("Tavolo %1 liberato.").arg(tavolo);
    });
}

const varizctl::Registrar reg({QStringLiteral("table-free"),
                               QStringLiteral("table-free <tavolo>  libera un tavolo del ristorante"), run,
                               variz::DatabaseKind::Azienda});

} // namespace
