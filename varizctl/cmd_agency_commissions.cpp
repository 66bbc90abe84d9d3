// agency-commissions: the commissions summary of an agency over a period, as the agencies
// window prints it - one line per invoice or settled receipt with the commission on the total
// and on the taxable amount, then the totals; optionally the printed report as a PDF.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "common/reports/reportoutput.h"
#include "hotel/frontoffice/dialogs/rptriepprovvigioni.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QDate>

namespace {

const char* const kUsage =
    "uso: varizctl agency-commissions AGENZIA --from AAAA-MM-GG --to AAAA-MM-GG [--types LETTERE] [--suffix S] "
    "[--pdf FILE] [--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]";

QString soldi(const variz::Variant& v)
{
    return variz::Format(QStringLiteral("%m"), {v}, variz::TFormatSettings::Italian());
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QDate dal = QDate::fromString(varizctl::takeOption(args, QStringLiteral("--from")), Qt::ISODate);
    const QDate al = QDate::fromString(varizctl::takeOption(args, QStringLiteral("--to")), Qt::ISODate);
    const QString tipi = varizctl::takeOption(args, QStringLiteral("--types"));
    const QString suffisso = varizctl::takeOption(args, QStringLiteral("--suffix"));
    const QString pdf = varizctl::takeOption(args, QStringLiteral("--pdf"));
    bool ok = args.size() == 1 && !varizctl::hasOption(args) && dal.isValid() && al.isValid();
    const int agenzia = ok ? args.first().toInt(&ok) : 0;
    if (!ok || agenzia < 1 || tipi.size() > 5) {
        ctx.err << kUsage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        variz::TrptRiepProvvigioni r;
        r.ApriAgenzia(*connection, agenzia, variz::ToDateTime(dal), variz::ToDateTime(al), tipi, suffisso);
        ctx.out << r.titolo() << "\n";
        const QStringList campi = r.righe.fieldNames();
        for (int i = 0; i < r.righe.rowCount(); ++i) {
            QStringList celle;
            for (const QString& campo : campi) {
                const variz::Variant v = r.righe.value(i, campo);
                celle << (v.type() == variz::Variant::Type::Currency ? soldi(v) : v.toString());
            }
            ctx.out << celle.join(QStringLiteral("\t")) << "\n";
        }
        ctx.out << "Totali\t" << soldi(r.tot_totale) << "\t" << soldi(r.tot_imponibile) << "\t" << soldi(r.tot_iva) << "\t"
                << soldi(r.tot_sospesi) << "\t" << soldi(r.tot_provvigioni) << "\t" << soldi(r.tot_netto) << "\t"
                << soldi(r.tot_provvigionisuimp) << "\t" << soldi(r.tot_nettoimp) << "\n";
        if (!pdf.isEmpty()) {
            const variz::ReportDocument pagine = r.Prepare();
            variz::SaveReportPdf(pagine, pdf, r.DocumentName());
            ctx.out << pagine.size() << " pagine scritte in " << pdf << "\n";
        }
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

varizctl::Command Make()
{
    varizctl::Command c{QStringLiteral("agency-commissions"),
                        QStringLiteral("agency-commissions AGENZIA --from D --to D [--types FR] [--suffix S] [--pdf FILE]  "
                                       "riepilogo provvigioni di un'agenzia"),
                        run, variz::DatabaseKind::Azienda};
    c.gui = true;
    return c;
}

const varizctl::Registrar reg(Make());

} // namespace
