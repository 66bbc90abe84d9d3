// tables-unlock: removes every lock of restaurant tables and bookings, of every workstation
// (the repair after workstations that stopped without closing their tables).
#include "varizctl/restaurantcommand.h"

namespace {

int run(varizctl::Context& ctx)
{
    varizctl::DatabaseOption database(ctx);
    if (!database.takeOnly(ctx.args, ctx.err, "tables-unlock"))
        return varizctl::Usage;
    return varizctl::RunRestaurantOperation(ctx, database, false, [](variz::TdmRist& dm) {
        dm.sblocca_tavoli();
        return QStringLiteral("Tavoli e prenotazioni sbloccati.");
    });
}

const varizctl::Registrar reg({QStringLiteral("tables-unlock"),
                               QStringLiteral("tables-unlock  sblocca tutti i tavoli e le prenotazioni del ristorante"), run,
                               variz::DatabaseKind::Azienda});

} // namespace
