// dbinfo: shows the program's databases (or the one named) with their schema version and the
// engine's figures. With --create the default databases that are missing (configuration and
// company) are created through the schema updater, as the program's first start does. A
// database of another kind than the one expected is refused; a database named without
// --kind is shown with the kind its tables tell.
#include "varizctl/command.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/generators.h"
#include "hotel/settings/schema/databasekind.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/shell/startup/programpaths.h"
#include "varizctl/cmd_schemaprogress.h"
#include "varizctl/databasecheck.h"
#include "varizctl/dbpasswordoption.h"
#include <QDir>
#include <QFileInfo>
#include <optional>
#include <vector>

namespace {

const char* const Usage =
    "uso: varizctl dbinfo [<percorso> [--kind azienda|cfg|alt]] [--create] [--user UTENTE] [--password-file FILE]";

struct Target
{
    QString label;                           // how the database is named in the output
    QString path;
    std::optional<variz::DatabaseKind> kind; // unknown for a named database without --kind
};

QString schemaVersion(variz::Connection& conn, const std::optional<variz::DatabaseKind>& kind)
{
    if (!variz::GeneratorExists(conn, QStringLiteral("DBVERSION")))
        return QStringLiteral("assente");
    const int64_t version = variz::GeneratorValue(conn, QStringLiteral("DBVERSION"));
    QString text = QString::number(version);
    if (kind) {
        const int supported = variz::SupportedVersion(*kind);
        if (version < supported)
            text += QStringLiteral(" (da aggiornare alla %1)").arg(supported);
        else if (version > supported)
            text += QStringLiteral(" (più recente di questo programma, che arriva alla %1)").arg(supported);
    }
    return text;
}

void show(varizctl::Context& ctx, Target target, variz::Connection& conn, bool created)
{
    const bool named = !target.kind;
    if (target.kind) {
        if (const auto found = varizctl::DetectDatabaseKind(conn); found && found != target.kind && !created)
            varizctl::RequireDatabaseKind(conn, *target.kind);
    } else {
        target.kind = varizctl::DetectDatabaseKind(conn);
    }
    variz::Cursor info(conn, QStringLiteral(
        "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION'), D.MON$ODS_MAJOR, D.MON$ODS_MINOR, "
        "D.MON$PAGE_SIZE, TRIM(R.RDB$CHARACTER_SET_NAME) "
        "FROM MON$DATABASE D CROSS JOIN RDB$DATABASE R"));
    info.open();
    ctx.out << target.label << ": " << conn.database() << "\n";
    if (created)
        ctx.out << "creato\n";
    if (named)
        ctx.out << "tipo: " << (target.kind ? varizctl::KindName(*target.kind) : QStringLiteral("sconosciuto")) << "\n";
    ctx.out << "versione dello schema: " << schemaVersion(conn, target.kind) << "\n";
    ctx.out << "versione Firebird: " << info.field(0).toString() << "\n";
    ctx.out << "ODS: " << info.field(1).toString() << "." << info.field(2).toString() << "\n";
    ctx.out << "dimensione pagina: " << info.field(3).toString() << "\n";
    ctx.out << "set di caratteri: " << info.field(4).toString() << "\n";
    info.close();
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    varizctl::DbPasswordOption passwordOption;
    if (!passwordOption.take(args, ctx.err))
        return varizctl::Usage;
    const QString kindText = varizctl::takeOption(args, QStringLiteral("--kind"));
    const bool create = varizctl::takeFlag(args, QStringLiteral("--create"));
    int kindNumber = 0;
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith(QStringLiteral("--")))
        || (!kindText.isEmpty() && (args.isEmpty() || !varizctl::ParseDatabaseKind(kindText, kindNumber)))) {
        ctx.err << Usage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    const QString password = passwordOption.read();

    std::vector<Target> targets;
    if (args.isEmpty()) {
        targets.push_back({variz::KindDescription(variz::DatabaseKind::Cfg), variz::DefaultConfigDatabasePath(),
                           variz::DatabaseKind::Cfg});
        targets.push_back({variz::KindDescription(variz::DatabaseKind::Azienda), variz::DefaultCompanyDatabasePath(),
                           variz::DatabaseKind::Azienda});
    } else if (kindText.isEmpty()) {
        targets.push_back({QStringLiteral("database"), args.first(), std::nullopt});
    } else {
        targets.push_back({QStringLiteral("database"), args.first(), variz::DatabaseKind(kindNumber)});
    }

    // Every missing database is named before anything is created or shown.
    std::vector<bool> missing;
    bool anyMissing = false;
    for (const Target& t : targets) {
        const variz::Connection probe(t.path, user, password);
        missing.push_back(probe.isEmbedded() && !QFileInfo::exists(probe.databasePath()));
        if (missing.back() && !create)
            ctx.err << "database non trovato: " << probe.databasePath() << "\n";
        anyMissing = anyMissing || missing.back();
    }
    if (anyMissing && !create)
        return varizctl::Failed;

    for (size_t i = 0; i < targets.size(); ++i) {
        Target t = targets[i];
        if (missing[i]) {
            // A named database of unknown kind is made as the default one: a company's.
            t.kind = t.kind.value_or(variz::DatabaseKind::Azienda);
            const QString folder = QFileInfo(variz::Connection(t.path).databasePath()).absolutePath();
            if (!QDir().mkpath(folder)) {
                ctx.err << "impossibile creare la cartella " << folder << "\n";
                return varizctl::Failed;
            }
            variz::NewDatabaseOptions options;
            options.password = password;
            varizctl::TerminalProgress progress(ctx.err);
            options.update.progress = &progress;
            try {
                variz::CreateNewDatabase(t.path, *t.kind, options);
            } catch (...) {
                progress.finish();
                throw;
            }
        }
        if (i > 0)
            ctx.out << "\n";
        variz::Connection conn(t.path, user, password);
        conn.connect();
        show(ctx, t, conn, missing[i]);
        conn.disconnect();
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("dbinfo"),
                               QStringLiteral("dbinfo [<percorso>] [--create]  mostra (o crea) i database, la versione "
                                              "dello schema e quella di Firebird"),
                               run});

} // namespace
