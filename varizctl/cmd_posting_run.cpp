// posting-run: the nightly posting of room and board, packages, tourist tax and automatic
// extras of the reservations in house, up to the working date; then the accounts left open.
#include "varizctl/postingcommand.h"

namespace {

const char* const kUsage =
    "uso: varizctl posting-run [--date AAAA-MM-GG] [--db DATABASE_AZIENDA] [--config DATABASE_CONFIGURAZIONE] "
    "[--company AZIENDA] [--workstation POSTAZIONE] [--db-user U] [--password-file FILE]";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::PostingTarget target(ctx);
    if (!target.take(args, ctx.err))
        return varizctl::Usage;
    if (!args.isEmpty()) {
        ctx.err << kUsage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    return target.run(
        ctx, [](variz::TdmHotel&, variz::TAddebitaPensione::Opzioni& opz) { opz.silenzioso = false; },
        [&](const variz::TAddebitaPensione::Esito& esito) {
            ctx.out << "Addebiti registrati: " << esito.addebiti << "\n";
            for (const QString& conto : esito.contiAperti)
                ctx.out << conto << "\n";
        });
}

const varizctl::Registrar reg({QStringLiteral("posting-run"),
                               QStringLiteral("posting-run [--date D]  addebita rette, pacchetti, tassa di soggiorno "
                                              "ed extra automatici fino alla data di lavoro"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
