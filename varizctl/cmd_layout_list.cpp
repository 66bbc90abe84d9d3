#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reporttemplates.h"

namespace {

const char* const UsageText =
    "uso: varizctl layout-list [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE]\n"
    "  elenca i modelli di report dell'azienda: \"(P) \" quelli della postazione, \"(A) \" quelli di tutta "
    "l'azienda";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err) || !args.isEmpty()) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    auto conn = o.connect();
    variz::TDBFileSystem fs(*conn);
    fs.setAzienda(o.company);
    fs.setPostazione(o.workstation);
    for (const QString& line : variz::ElencoReportDB(fs))
        ctx.out << line << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("layout-list"),
                               QStringLiteral("layout-list [--company A] [--workstation P]  elenca i modelli di report"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
