// backup: gbak's backup of a database through the service manager of its engine (the
// server's, or the embedded one), with a progress line. On a server the backup file is a path
// of the server's computer, written by the server's user.
#include "common/core/errors.h"
#include "common/db/dbaccess.h"
#include "varizctl/command.h"
#include "varizctl/gbakservice.h"
#include <QFileInfo>

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption option(ctx);
    if (!option.take(args, ctx.err))
        return varizctl::Usage;
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << "uso: varizctl backup FILE [--db DATABASE] [--db-user U] [--password-file FILE]\n"
                   "  senza --db: il database dell'azienda del programma; utente predefinito VARIZ_BACKUP\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        varizctl::GbakService gbak(ctx, option, variz::dbuBackup);
        QString file = args[0];
        if (gbak.embedded()) {
            varizctl::RequireDatabaseFile(*gbak.connection());
            file = QFileInfo(file).absoluteFilePath();
            gbak.guard(gbak.database(), false);
        }
        gbak.service().backup(gbak.database(), file, gbak.progress(QStringLiteral("Backup")));
        gbak.finishProgress();
        ctx.out << "Backup di " << option.db << " in " << file << " completato\n";
    } catch (const variz::Exception& e) {
        ctx.err << "\nbackup: " << e.message() << "\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("backup"),
                               QStringLiteral("backup FILE [--db DATABASE]  backup del database (servizio di gbak)"), run,
                               variz::DatabaseKind::Azienda});

} // namespace
