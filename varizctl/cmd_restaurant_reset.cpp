// restaurant-reset: the restaurant's daily reset (tables freed and unlocked, order lines and
// ended bookings deleted, sold-out marks cleared). Occupied tables stop it unless --yes.
#include "varizctl/restaurantcommand.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const bool yes = varizctl::takeFlag(args, QStringLiteral("--yes"));
    if (!args.isEmpty()) {
        ctx.err << "uso: varizctl restaurant-reset [--yes] [--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    return varizctl::RunRestaurantOperation(ctx, database, yes, [](variz::TdmRist& dm) {
        dm.azzera_giornaliero();
        return QStringLiteral("Azzeramento giornaliero del ristorante eseguito.");
    });
}

const varizctl::Registrar reg({QStringLiteral("restaurant-reset"),
                               QStringLiteral("restaurant-reset [--yes]  azzeramento giornaliero del ristorante"), run,
                               variz::DatabaseKind::Azienda});

} // namespace
