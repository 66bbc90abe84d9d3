// kitchen-import FROM TO --monitors LIST: the kitchen monitors' production statistics of the
// days FROM to TO (dd/mm/yyyy, TO included) copied into PRODUCTION_ORDERS and
// PRODUCTION_LINES_STATS. LIST is the workstation's kitchen-monitor list
// ("name,ip,port;..." or "id,name,ip,port,central;...").
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/kitchen/tkitchenmonitormanager.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

using namespace variz;

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString monitors = varizctl::takeOption(args, QStringLiteral("--monitors"));
    TDateTime from = 0, to = 0;
    if (args.size() != 2 || varizctl::hasOption(args) || monitors.isEmpty()
        || !TryStrToDate(args[0], from, TFormatSettings::Italian()) || !TryStrToDate(args[1], to, TFormatSettings::Italian())) {
        ctx.err << "uso: varizctl kitchen-import DAL AL --monitors ELENCO [--db DATABASE]\n";
        return varizctl::Usage;
    }
    try {
        const auto conn = database.connect();
        TKitchenMonitorManager manager(ParseKitchenMonitorDevices(monitors));
        TdmRist rist(conn.get(), conn.get());
        rist.SetKitchenMonitorManager(&manager);
        // The last day is included to its end.
        const auto outcome = rist.ImportKitchenMonitorData(from, to + 1 - 1.0 / 86400000, {});
        if (!outcome.Success) {
            ctx.err << "L'importazione non è andata a buon fine: " << outcome.OutcomeMessage << "\n";
            return varizctl::Failed;
        }
        ctx.out << "Sono stati importati " << QString::number(outcome.ImportedCount) << " records\n";
        return varizctl::Ok;
    } catch (const Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar
    reg({QStringLiteral("kitchen-import"),
         QStringLiteral("kitchen-import DAL AL --monitors ELENCO  statistiche di produzione dei Kitchen Monitor"),
         run, variz::DatabaseKind::Azienda});

} // namespace
