#include "varizctl/command.h"
#include "common/text/fiscalcodes.h"

namespace {

int check(varizctl::Context& ctx, const char* usage, bool (*valid)(const QString&))
{
    if (ctx.args.size() != 1) {
        ctx.err << usage << "\n";
        return varizctl::Usage;
    }
    const bool ok = valid(ctx.args.first());
    ctx.out << (ok ? "valido" : "non valido") << "\n";
    return ok ? varizctl::Ok : varizctl::Failed;
}

int runCf(varizctl::Context& ctx)
{
    return check(ctx, "uso: varizctl check-cf <codice fiscale>", variz::ValidCodiceFiscale);
}

int runPiva(varizctl::Context& ctx)
{
    return check(ctx, "uso: varizctl check-piva <partita IVA>", variz::ValidPartitaIva);
}

const varizctl::Registrar regCf({QStringLiteral("check-cf"),
                                 QStringLiteral("check-cf <codice>  controlla un codice fiscale (o una partita IVA di 11 cifre)"),
                                 runCf});
const varizctl::Registrar regPiva({QStringLiteral("check-piva"),
                                   QStringLiteral("check-piva <numero>  controlla una partita IVA"),
                                   runPiva});

} // namespace
