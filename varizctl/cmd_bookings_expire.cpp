// bookings-expire: deletes the bookings that ended before today and more than HOURS hours
// ago; take-away and delivery orders only with --yes.
#include "common/db/connection.h"
#include "common/db/statement.h"
#include "varizctl/restaurantcommand.h"

namespace {

int contaPrenotazioni(variz::TdmRist& dm)
{
    variz::Statement st(dm.DBAzienda(), QStringLiteral("SELECT COUNT(*) FROM PRZRIST"), &dm.tbPrzRist.transaction());
    st.execute();
    return st.field(0).toInt();
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const bool yes = varizctl::takeFlag(args, QStringLiteral("--yes"));
    bool ok = args.size() == 1;
    const int ore = ok ? args.first().toInt(&ok) : 0;
    if (!ok || ore < 0) {
        ctx.err << "uso: varizctl bookings-expire <ore> [--yes] [--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    return varizctl::RunRestaurantOperation(ctx, database, yes, [&](variz::TdmRist& dm) {
        const int prima = contaPrenotazioni(dm);
        dm.cancella_prenotazioni_scadute(ore);
        return QStringLiteral("Prenotazioni scadute eliminate: %1").arg(prima - contaPrenotazioni(dm));
    });
}

const varizctl::Registrar reg({QStringLiteral("bookings-expire"),
                               QStringLiteral("bookings-expire <ore> [--yes]  elimina le prenotazioni del ristorante scadute"), run,
                               variz::DatabaseKind::Azienda});

} // namespace
