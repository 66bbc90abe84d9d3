#include "varizctl/command.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include <QDir>
#include <QFileInfo>

namespace {

const char* const Usage = "uso: varizctl dbinfo [<percorso>] [--create] [--user UTENTE --password PASSWORD]";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    const QString password = varizctl::takeOption(args, QStringLiteral("--password"));
    const bool create = varizctl::takeFlag(args, QStringLiteral("--create"));
    if (args.size() > 1 || (!args.isEmpty() && args.first().startsWith(QStringLiteral("--")))) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const QString path = args.isEmpty() ? variz::DefaultDatabasePath() : args.first();
    variz::Connection conn(path, user, password);
    bool created = false;
    if (conn.isEmbedded() && !QFileInfo::exists(conn.databasePath())) {
        if (!create) {
            ctx.err << "database non trovato: " << conn.databasePath() << "\n";
            return varizctl::Failed;
        }
        const QString folder = QFileInfo(conn.databasePath()).absolutePath();
        if (!QDir().mkpath(folder)) {
            ctx.err << "impossibile creare la cartella " << folder << "\n";
            return varizctl::Failed;
        }
        conn.createDatabase();
        created = true;
    } else {
        conn.connect();
    }

    variz::Cursor info(conn, QStringLiteral(
        "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION'), D.MON$ODS_MAJOR, D.MON$ODS_MINOR, "
        "D.MON$PAGE_SIZE, TRIM(R.RDB$CHARACTER_SET_NAME) "
        "FROM MON$DATABASE D CROSS JOIN RDB$DATABASE R"));
    info.open();
    ctx.out << "database: " << conn.database() << "\n";
    if (created)
        ctx.out << "creato\n";
    ctx.out << "versione Firebird: " << info.field(0).toString() << "\n";
    ctx.out << "ODS: " << info.field(1).toString() << "." << info.field(2).toString() << "\n";
    ctx.out << "dimensione pagina: " << info.field(3).toString() << "\n";
    ctx.out << "set di caratteri: " << info.field(4).toString() << "\n";
    info.close();
    conn.disconnect();
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("dbinfo"),
                               QStringLiteral("dbinfo [<percorso>] [--create]  mostra (o crea) il database e la versione di Firebird"),
                               run});

} // namespace
