#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"

namespace {

const char* const UsageText =
    "uso: varizctl file-delete [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE] "
    "[--language N] NOME";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err))
        return varizctl::Usage;
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    auto conn = o.connect();
    variz::TDBFileSystem fs(*conn);
    if (!fs.DeleteDBFile(args[0], o.company, o.workstation, o.language)) {
        ctx.err << "DBFile " << o.company.toString() << "\\" << o.workstation.toString() << "\\" << args[0]
                << " non trovato!\n";
        return varizctl::Failed;
    }
    ctx.out << "eliminato " << args[0] << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("file-delete"),
                               QStringLiteral("file-delete [--company A] [--workstation P] [--language N] NOME  "
                                              "elimina un file dall'archivio del database"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
