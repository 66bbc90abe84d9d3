#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reporttemplates.h"
#include <QFile>

namespace {

const char* const UsageText =
    "uso: varizctl layout-get [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE] \"(P) NOME\"|\"(A) NOME\" "
    "FILE";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err) || args.size() != 2 || varizctl::hasOption(args) || !variz::IsVoceReportDB(args[0])) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    auto conn = o.connect();
    variz::TDBFileSystem fs(*conn);
    fs.setAzienda(o.company);
    fs.setPostazione(o.workstation);
    const QByteArray content = variz::LeggiReportDB(fs, args[0]);
    QString nomeFile;
    variz::SalvaReportFile(args[1], content, [](const QString&) { return true; }, nomeFile);
    ctx.out << nomeFile << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("layout-get"),
                               QStringLiteral("layout-get [--company A] [--workstation P] \"(P) NOME\"|\"(A) NOME\" FILE  "
                                              "scrive un modello di report su file"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
