// restore: gbak's restore of a backup file through the service manager of the target's
// engine, with a progress line. It never overwrites an existing database without --replace,
// nor one that other programs have open (the connected-users check). An embedded database
// is replaced only once the backup has been restored whole beside it; on a server the
// replacement is gbak's own (the server's files are out of reach).
#include "common/core/errors.h"
#include "common/db/dbaccess.h"
#include "common/db/engineguard.h"
#include "varizctl/command.h"
#include "varizctl/gbakservice.h"
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Whether the target database exists: its file, or on a server a successful login.
bool exists(varizctl::GbakService& gbak)
{
    if (gbak.embedded())
        return QFileInfo::exists(variz::EngineGuard::resolve(gbak.database()));
    try {
        gbak.connection()->connect();
        return true;
    } catch (const variz::EDatabaseError& e) {
        if (e.isConnectionLost())
            throw;
        return false;
    }
}

// Nobody else may have the database open while it is replaced.
void checkUsers(varizctl::GbakService& gbak)
{
    auto conn = gbak.connection();
    variz::TDBAccess().CheckDBUsers(*conn, false, true, QStringLiteral("ripristinare il database"));
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption option(ctx);
    if (!option.take(args, ctx.err))
        return varizctl::Usage;
    const bool replace = varizctl::takeFlag(args, QStringLiteral("--replace"));
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << "uso: varizctl restore FILE [--db DATABASE] [--replace] [--db-user U] [--password-file FILE]\n"
                   "  senza --db: il database dell'azienda del programma; utente predefinito VARIZ_RESTORE\n"
                   "  --replace  sostituisce un database esistente (nessun altro programma deve usarlo)\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        varizctl::GbakService gbak(ctx, option, variz::dbuRestore);
        QString file = args[0];
        const bool present = exists(gbak);
        if (present && !replace)
            throw variz::Exception(QStringLiteral("il database %1 esiste già: per sostituirlo usare --replace").arg(option.db));
        if (present)
            checkUsers(gbak);
        const auto progress = gbak.progress(QStringLiteral("Ripristino"));
        if (!gbak.embedded()) {
            gbak.service().restore(file, gbak.database(), present, progress);
        } else {
            file = QFileInfo(file).absoluteFilePath();
            const QString target = variz::EngineGuard::resolve(gbak.database());
            if (!present) {
                gbak.guard(target, true);
                gbak.service().restore(file, target, false, progress);
            } else {
                // Restored whole beside the old database first, then put in its place.
                const QFileInfo t(target);
                const QString fresh = t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".ripristino");
                QFile::remove(fresh);
                gbak.guard(target, false);
                try {
                    gbak.service().restore(file, fresh, false, progress);
                    checkUsers(gbak);
                    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) != 0)
                        throw variz::Exception(QStringLiteral("impossibile sostituire %1 con il database ripristinato").arg(target));
                } catch (...) {
                    QFile::remove(fresh);
                    throw;
                }
            }
        }
        gbak.finishProgress();
        ctx.out << "Ripristino di " << file << " in " << option.db << " completato\n";
    } catch (const variz::Exception& e) {
        ctx.err << "\nrestore: " << e.message() << "\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("restore"),
                               QStringLiteral("restore FILE [--db DATABASE] [--replace]  ripristino di un backup "
                                              "(servizio di gbak)"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
