// ecr-summary: the register summary of a day (today unless --date), written on stdout, or on
// the register with --register; --definitive makes it the sector's definitive summary (what
// no earlier one covered, recorded and the cash desk cleared).
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/printing/ireportgenerico.h"
#include "hotel/fiscal/summary/dmriepilogoecr.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

// The summary's "paper" here is standard output.
struct ReportSuStdout : variz::IReportGenerico
{
    QTextStream& out;
    explicit ReportSuStdout(QTextStream& o) : out(o) {}
    void StampaReportGenerico(const QStringList& righe, const QString&, bool, const QString&, bool) override
    {
        for (const QString& r : righe)
            out << r << "\n";
    }
};

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const bool definitivo = varizctl::takeFlag(args, QStringLiteral("--definitive"));
    const bool registratore = varizctl::takeFlag(args, QStringLiteral("--register"));
    const QString settore = varizctl::takeOption(args, QStringLiteral("--sector"), QStringLiteral("-1"));
    const QString data = varizctl::takeOption(args, QStringLiteral("--date"));
    bool ok = false;
    const int idSettore = settore.toInt(&ok);
    variz::TDateTime giorno = variz::Date();
    if (ok && !data.isEmpty())
        ok = variz::TryStrToDate(data, giorno, variz::TFormatSettings::Italian());
    if (!ok || !args.isEmpty()) {
        ctx.err << "uso: varizctl ecr-summary [--definitive] [--sector N] [--date gg/mm/aaaa] [--register] "
                   "[--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    ReportSuStdout report(ctx.out);
    variz::IReportGenerico* prima = variz::ReportGenerico();
    if (!registratore)
        variz::SetReportGenerico(&report);
    try {
        const auto conn = database.connect();
        variz::TdmRiepilogoECR r(*conn);
        r.FDal = r.FAl = giorno;
        r.FSettore = idSettore;
        r.FRiepLayout = definitivo ? variz::tlDefinitiva : variz::tlDefault;
        r.FRiepilogoCassaContanti = true;
        r.FStampaSuRegCassa = registratore;
        r.RiepilogoECR(false);
        variz::SetReportGenerico(prima);
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        variz::SetReportGenerico(prima);
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("ecr-summary"),
                               QStringLiteral("ecr-summary [--definitive] [--sector N] [--date D]  riepilogo del registratore di cassa"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
