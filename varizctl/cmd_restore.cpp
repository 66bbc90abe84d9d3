// restore: gbak's restore of a backup file through the service manager of the target's
// engine, with a progress line. It never overwrites an existing database without --replace,
// nor one that other programs have open (the connected-users check). An embedded database
// is replaced only once the backup has been restored whole beside it. On a server, where the
// files are out of reach, the backup is first restored whole into a scratch database beside
// the target and dropped again, and only then does gbak replace the target (gbak drops the
// old database before it restores: a damaged backup would otherwise leave none).
#include "common/core/errors.h"
#include "common/db/dbaccess.h"
#include "common/db/engineguard.h"
#include "varizctl/command.h"
#include "varizctl/gbakservice.h"
#include <QDir>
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

// ".<name>.ripristino" beside path: where a replacing restore is tried first.
QString scratchOf(const QString& path)
{
    const QFileInfo t(path);
    return t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".ripristino");
}

// Drops a database of the server when it is there (a scratch database, or what a failed
// restore left of a database that did not exist before).
void dropIfThere(varizctl::GbakService& gbak, const QString& path)
{
    variz::Connection c(gbak.server() + u':' + path, gbak.user(), gbak.password());
    try {
        c.connect();
    } catch (const variz::EDatabaseError& e) {
        if (e.isConnectionLost() && !e.hasCode(variz::gds::shutdown))
            throw;
        if (!e.hasCode(variz::gds::shutdown))
            return;
        // A failed restore leaves the database shut down: online first, then dropped.
        gbak.service().bringOnline(path);
        c.connect();
    }
    c.dropDatabase();
}

// A restore that did not finish leaves the database shut down (gbak brings it online only at
// the end), whatever the engine reported: that is what tells an incomplete backup, also where
// the embedded service does not report gbak's failure. Its owner may still attach to it.
void requireFinished(varizctl::GbakService& gbak, const QString& path, const QString& file)
{
    const variz::Exception incomplete(
        QStringLiteral("Il file di backup %1 è incompleto o danneggiato: il ripristino non è stato completato").arg(file));
    variz::Connection c(gbak.embedded() ? path : gbak.server() + u':' + path, gbak.user(), gbak.password());
    try {
        c.connect();
    } catch (const variz::EDatabaseError& e) {
        if (!e.hasCode(variz::gds::shutdown))
            throw;
        throw incomplete;
    }
    if (c.selectValue(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE")).toInt() != 0)
        throw incomplete;
}

// Removes what a failed restore made of a database that did not exist before it; the
// restore's own error is the one to report.
void removeRestored(varizctl::GbakService& gbak, const QString& path)
{
    try {
        if (gbak.embedded())
            QFile::remove(path);
        else
            dropIfThere(gbak, path);
    } catch (const std::exception&) {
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
            if (present && QDir::isAbsolutePath(gbak.database())) {
                const QString scratch = scratchOf(gbak.database());
                dropIfThere(gbak, scratch);
                try {
                    gbak.service().restore(file, scratch, false, progress);
                    requireFinished(gbak, scratch, file);
                } catch (...) {
                    removeRestored(gbak, scratch);
                    throw;
                }
                dropIfThere(gbak, scratch);
                checkUsers(gbak);
            }
            try {
                gbak.service().restore(file, gbak.database(), present, progress);
                requireFinished(gbak, gbak.database(), file);
            } catch (...) {
                if (!present)
                    removeRestored(gbak, gbak.database());
                throw;
            }
        } else {
            file = QFileInfo(file).absoluteFilePath();
            const QString target = variz::EngineGuard::resolve(gbak.database());
            // A new database is made in place; an existing one is replaced only once the
            // backup has been restored whole beside it.
            const QString made = present ? scratchOf(target) : target;
            QFile::remove(scratchOf(target));
            gbak.guard(target, !present);
            try {
                gbak.service().restore(file, made, false, progress);
                requireFinished(gbak, made, file);
                if (present) {
                    checkUsers(gbak);
                    if (std::rename(QFile::encodeName(made).constData(), QFile::encodeName(target).constData()) != 0)
                        throw variz::Exception(
                            QStringLiteral("impossibile sostituire %1 con il database ripristinato").arg(target));
                }
            } catch (...) {
                removeRestored(gbak, made);
                throw;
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
