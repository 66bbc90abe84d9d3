// doc-print: a written document printed again to a file, read back from the document tables
// by its MOVFISC code - as PDF through the form registered for its kind (the text form
// painted when there is none), or as the text form. Never to a printer nor a register, and
// no archive copy: the document was archived when it was first printed.
#include "common/core/errors.h"
#include "common/pdf/archiviopdf.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "hotel/fiscal/paper/layouttestodocumento.h"
#include "hotel/fiscal/paper/letturadocumento.h"
#include "hotel/fiscal/paper/registrolayoutdocumenti.h"
#include "hotel/fiscal/paper/reportdocumento.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QSaveFile>

namespace {

const char* const Usage = "uso: varizctl doc-print [--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE] "
                          "CODICE --pdf FILE | --text FILE";

void ScriviTesto(const QString& file, const QString& testo)
{
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo.toUtf8()) < 0 || !f.commit())
        throw variz::Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(file, f.errorString()));
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const std::optional<QString> pdf = varizctl::takeOptional(args, QStringLiteral("--pdf"));
    const std::optional<QString> testo = varizctl::takeOptional(args, QStringLiteral("--text"));
    bool ok = false;
    const int codice = args.size() == 1 ? args.first().toInt(&ok) : 0;
    if (!ok || codice <= 0 || pdf.has_value() == testo.has_value() || (pdf ? pdf->isEmpty() : testo->isEmpty()) ||
        varizctl::hasOption(args)) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const auto connection = database.connect();
    const std::unique_ptr<variz::TFattura1> documento = variz::LeggiDocumento(*connection, codice);
    if (testo) {
        ScriviTesto(*testo, variz::TStampaDocumentoFile::TestoDocumento(*documento));
        return varizctl::Ok;
    }
    const variz::TLayoutTestoDocumento formaTesto;
    const variz::ILayoutDocumento* layout = variz::RegistroLayoutDocumenti().Layout(documento->tipo);
    variz::TReportDocumento report(layout ? *layout : formaTesto, *documento);
    variz::EsportaReportPdf(*pdf, &report);
    return varizctl::Ok;
}

varizctl::Command Make()
{
    varizctl::Command c{QStringLiteral("doc-print"),
                        QStringLiteral("doc-print  stampa di nuovo un documento registrato in un file "
                                       "(CODICE --pdf FILE | --text FILE)"),
                        run, variz::DatabaseKind::Azienda};
    c.gui = true; // a PDF paints text
    return c;
}

const varizctl::Registrar reg(Make());

} // namespace
