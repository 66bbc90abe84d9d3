// newdb: creates a new database of the program (company, configuration or alternate
// archive), embedded (a path) or on a server (host:path), at the current schema version.
#include "common/core/errors.h"
#include "hotel/settings/schema/newdatabase.h"
#include "varizctl/cmd_schemaprogress.h"
#include "varizctl/command.h"
#include "varizctl/dbpasswordoption.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    variz::NewDatabaseOptions options;
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"));
    const QString workstation = varizctl::takeOption(args, QStringLiteral("--workstation"));
    varizctl::DbPasswordOption password;
    if (!password.take(args, ctx.err))
        return varizctl::Usage;
    int kind = 0;
    if (args.size() != 2 || !varizctl::ParseDatabaseKind(args[0], kind)) {
        ctx.err << "uso: varizctl newdb <azienda|cfg|alt> <database> [--company NOME] [--workstation HOST] "
                   "[--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    if (!company.isEmpty())
        options.companyName = company;
    options.workstation = workstation;
    options.password = password.read();
    varizctl::TerminalProgress progress(ctx.err);
    options.update.progress = &progress;
    try {
        variz::CreateNewDatabase(args[1], variz::DatabaseKind(kind), options);
    } catch (const variz::Exception& e) {
        progress.finish();
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
    ctx.out << args[1] << " " << variz::SupportedVersion(variz::DatabaseKind(kind)) << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("newdb"),
                               QStringLiteral("newdb <azienda|cfg|alt> <database>  crea un nuovo database"),
                               run});

} // namespace
