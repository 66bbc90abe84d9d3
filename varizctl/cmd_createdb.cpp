#include "varizctl/command.h"
#include "common/db/connection.h"
#include <QFileInfo>

namespace {

const char* const Usage = "uso: varizctl createdb <percorso> [--user UTENTE --password PASSWORD]";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    const QString password = varizctl::takeOption(args, QStringLiteral("--password"));
    if (args.size() != 1 || args.first().startsWith(QStringLiteral("--"))) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    variz::Connection conn(args.first(), user, password);
    // The engine refuses an existing file too; checking first gives the clearer message.
    if (conn.isEmbedded() && QFileInfo::exists(conn.databasePath())) {
        ctx.err << "il database esiste già: " << conn.databasePath() << "\n";
        return varizctl::Failed;
    }
    conn.createDatabase();
    conn.disconnect();
    ctx.out << conn.database() << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("createdb"),
                               QStringLiteral("createdb <percorso> [--user U --password P]  crea un database vuoto"),
                               run});

} // namespace
