#include "varizctl/command.h"
#include "common/db/connection.h"
#include "varizctl/dbpasswordoption.h"
#include <QFileInfo>

namespace {

const char* const Usage = "uso: varizctl createdb <percorso> [--user UTENTE [--password-file FILE]]";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    varizctl::DbPasswordOption password;
    if (!password.take(args, ctx.err))
        return varizctl::Usage;
    if (args.size() != 1 || args.first().startsWith(QStringLiteral("--"))) {
        ctx.err << Usage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    variz::Connection conn(args.first(), user, password.read());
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
                               QStringLiteral("createdb <percorso> [--user U --password-file F]  crea un database vuoto"),
                               run});

} // namespace
