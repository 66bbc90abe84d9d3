// booking-create FILE: a new booking read from a JSON file (format in docs/reservation-new.md),
// checked as the new booking dialog checks it on OK (package start day and length, closed
// days, guest, product or package), then stored by the same writer the planning board uses:
// guest, reservation, rooms or requested types and rate rows in one transaction.
#include "common/core/errors.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazione.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazionejson.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazmodel.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QFile>

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString utente = varizctl::takeOption(args, QStringLiteral("--user"));
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << "uso: varizctl booking-create <file.json> [--user UTENTE] [--db DATABASE_AZIENDA] [--db-user U] "
                   "[--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        ctx.err << "Impossibile leggere il file " << args.first() << "\n";
        return varizctl::Failed;
    }
    const QByteArray json = file.readAll();
    try {
        const auto connection = database.connect();
        const variz::TNuovaPrenotazione prenotazione = variz::NuovaPrenotazioneDaJson(json, *connection);
        // The dialog's checks; their messages reach stderr through the unattended prompt
        // service, whose answers refuse whatever asks for a confirmation.
        variz::TNuovaPrenotazModel controlli(*connection, variz::TImpostazioniNuovaPrenotaz());
        controlli.ImpostaDati(prenotazione);
        if (!controlli.Conferma(false).Accettata) {
            ctx.err << "Prenotazione non accettata.\n";
            return varizctl::Failed;
        }
        const auto righe = variz::CreaRigheRettaNuovaPrenotazione(*connection);
        const variz::TEsitoNuovaPrenotazione esito = variz::ScriviNuovaPrenotazione(*connection, prenotazione, *righe, utente);
        ctx.out << "Prenotazione " << esito.CodPre << " inserita (cliente " << esito.CodCli << ")\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar bookingCreate({QStringLiteral("booking-create"),
                                         QStringLiteral("booking-create <file.json>  inserisce una nuova prenotazione"),
                                         run, variz::DatabaseKind::Azienda});

} // namespace
