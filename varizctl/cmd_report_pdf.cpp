#include "varizctl/filestoreoptions.h"
#include "common/core/errors.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reportjsondata.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/reportstore.h"
#include "common/reports/reporttemplates.h"
#include <QFile>
#include <QFileInfo>

namespace {

const char* const UsageText =
    "uso: varizctl report-pdf [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE] LAYOUT DATI.json USCITA.pdf\n"
    "  LAYOUT: un file, \"(P) NOME\" o \"(A) NOME\" dei modelli, oppure il nome di un report (cartella dei report, "
    "poi archivio del database)\n"
    "  DATI.json: {\"variables\": {...}, \"sources\": {\"NOME\": [{\"CAMPO\": valore, ...}, ...]}}";

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw variz::Exception(QStringLiteral("Impossibile leggere il file %1: %2").arg(path, f.errorString()));
    return f.readAll();
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err) || args.size() != 3 || varizctl::hasOption(args)) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    const QString& layoutName = args[0];
    QByteArray layout;
    if (QFileInfo(layoutName).isFile()) {
        layout = ReadFile(layoutName);
    } else {
        // The database is opened only for a layout that is not a file.
        auto conn = o.connect();
        variz::TDBFileSystem fs(*conn);
        fs.setAzienda(o.company);
        fs.setPostazione(o.workstation);
        layout = variz::IsVoceReportDB(layoutName) ? variz::LeggiReportDB(fs, layoutName)
                                                   : variz::ReadReportLayout(layoutName, &fs);
    }
    variz::ReportRenderer renderer(variz::ReportLayout::fromJson(layout));
    const variz::ReportJsonData data = variz::ReportJsonData::fromJson(ReadFile(args[1]));
    data.applyTo(renderer);
    const variz::ReportDocument pages = renderer.render();
    variz::SaveReportPdf(pages, args[2], renderer.layout().name);
    ctx.out << pages.size() << " pagine scritte in " << args[2] << "\n";
    return varizctl::Ok;
}

varizctl::Command Make()
{
    varizctl::Command c{QStringLiteral("report-pdf"),
                        QStringLiteral("report-pdf [--company A] [--workstation P] LAYOUT DATI.json USCITA.pdf  "
                                       "stampa un report su PDF"),
                        run, variz::DatabaseKind::Cfg};
    c.gui = true;
    return c;
}

const varizctl::Registrar reg(Make());

} // namespace
