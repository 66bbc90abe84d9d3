// checkin / checkin-undo: the check-in of a reservation and its undo, as the reservation
// window runs them. With --config the settings of that configuration database (company,
// workstation) apply; without it the defaults do (no state given at check-in, no room-control
// link, and the undo refuses every charge with an extra, the tourist tax included, since the
// tax's extra is not known).
#include "common/core/errors.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/checkin.h"
#include "hotel/settings/params/nomepostazione.h"
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"
#include "varizctl/databaseoption.h"
#include "varizctl/programsettings.h"
#include <memory>

namespace {

int run(varizctl::Context& ctx, bool annulla)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString config = varizctl::takeOption(args, QStringLiteral("--config"));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    const QString workstation = varizctl::takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
    bool ok = args.size() == 1 && !varizctl::hasOption(args);
    const int codice = ok ? args.first().toInt(&ok) : 0;
    if (!ok || codice < 1) {
        ctx.err << "uso: varizctl " << (annulla ? "checkin-undo" : "checkin")
                << " <prenotazione> [--config DATABASE_CONFIGURAZIONE [--company AZIENDA] [--workstation POSTAZIONE]] "
                   "[--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        std::unique_ptr<variz::Connection> configConn;
        std::unique_ptr<varizctl::ProgramSettings> settings;
        if (!config.isEmpty()) {
            configConn = std::make_unique<variz::Connection>(config);
            varizctl::RequireDatabaseFile(*configConn);
            configConn->connect();
            varizctl::RequireDatabaseKind(*configConn, variz::DatabaseKind::Cfg);
            varizctl::ProgramSettingsOptions so;
            so.company = company;
            so.workstation = workstation;
            so.applicationName = QStringLiteral("Variz");
            so.companyConn = connection.get();
            settings = std::make_unique<varizctl::ProgramSettings>(*configConn, so);
        }
        variz::TdmHotel dm(connection.get(), configConn ? configConn.get() : connection.get());
        variz::TCheckIn checkin(dm, settings ? variz::TImpostazioniCheckIn::FromParametri(settings->parametri(), dm)
                                              : variz::TImpostazioniCheckIn());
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
