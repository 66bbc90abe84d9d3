// checkin / checkin-undo: the check-in of a reservation and its undo, as the reservation
// window runs them, with the company's default settings (no state given at check-in, no
// room-control link; the undo refuses every charge with an extra, the tourist tax included,
// since the tax's extra is not known here).
#include "common/core/errors.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/checkin.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

int run(varizctl::Context& ctx, bool annulla)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    bool ok = args.size() == 1 && !varizctl::hasOption(args);
    const int codice = ok ? args.first().toInt(&ok) : 0;
    if (!ok || codice < 1) {
        ctx.err << "uso: varizctl " << (annulla ? "checkin-undo" : "checkin")
                << " <prenotazione> [--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        variz::TdmHotel dm(connection.get(), connection.get());
        variz::TCheckIn checkin(dm, {});
        if (annulla) {
            checkin.annullaAssegna_Camere(codice);
            ctx.out << "Check in annullato: prenotazione " << codice << "\n";
        } else {
            checkin.assegna_camere(codice);
            ctx.out << "Check in effettuato: prenotazione " << codice << "\n";
        }
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar checkin({QStringLiteral("checkin"),
                                   QStringLiteral("checkin <prenotazione>  effettua il check in della prenotazione"),
                                   [](varizctl::Context& ctx) { return run(ctx, false); }, variz::DatabaseKind::Azienda});
const varizctl::Registrar undo({QStringLiteral("checkin-undo"),
                                QStringLiteral("checkin-undo <prenotazione>  annulla il check in della prenotazione"),
                                [](varizctl::Context& ctx) { return run(ctx, true); }, variz::DatabaseKind::Azienda});

} // namespace
