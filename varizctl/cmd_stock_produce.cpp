// stock-produce: the automatic production of the finished products whose stock is negative
// (components unloaded at their purchase price, the product loaded back to zero), one
// transaction per product and warehouse.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "hotel/shell/jobs/produzionenegativi.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString dataTesto = varizctl::takeOption(args, QStringLiteral("--date"));
    const QDate data = dataTesto.isEmpty() ? variz::ToQDate(variz::Date()) : QDate::fromString(dataTesto, Qt::ISODate);
    if (!args.isEmpty() || !data.isValid()) {
        ctx.err << "uso: varizctl stock-produce [--date AAAA-MM-GG] [--db DATABASE_AZIENDA] [--db-user U] "
                   "[--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        const int prodotti = variz::ProduciEsistenzeNegative(*connection, variz::ToDateTime(data));
        if (prodotti == 0)
            ctx.out << "Non è stato trovato alcun articolo producibile con esistenza negativa.\n";
        else
            ctx.out << "Generata la produzione delle esistenze negative di " << prodotti << " articoli.\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("stock-produce"),
                               QStringLiteral("stock-produce [--date D]  genera la produzione degli articoli "
                                              "con esistenza negativa"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
