#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reportlayout.h"
#include "common/reports/reporttemplates.h"
#include <QFile>

namespace {

const char* const UsageText =
    "uso: varizctl layout-put [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE] [--local] [--force] "
    "FILE NOME\n"
    "  --local salva il modello per la sola postazione; --force sovrascrive un modello esistente";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err)) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    const bool local = varizctl::takeFlag(args, QStringLiteral("--local"));
    const bool force = varizctl::takeFlag(args, QStringLiteral("--force"));
    if (args.size() != 2 || varizctl::hasOption(args) || (local && o.workstation.isNull())) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }
    const QString nome = variz::PulisciNomeReport(args[1]);
    if (nome.isEmpty()) {
        ctx.err << "Nome del report non specificato o non valido!\n";
        return varizctl::Failed;
    }
    QFile in(args[0]);
    if (!in.open(QIODevice::ReadOnly)) {
        ctx.err << "impossibile leggere " << args[0] << ": " << in.errorString() << "\n";
        return varizctl::Failed;
    }
    const QByteArray content = in.readAll();
    variz::ReportLayout::fromJson(content); // only layouts of ours enter the store

    auto conn = o.connect();
    variz::TDBFileSystem fs(*conn);
    fs.setAzienda(o.company);
    fs.setPostazione(o.workstation);
    QString refused;
    QString nomeFile;
    const bool saved = variz::SalvaReportDB(fs, nome, local, content,
                                            [&](const QString& question) {
                                                refused = question;
                                                return force;
                                            },
                                            nomeFile);
    if (!saved) {
        ctx.err << refused << " (usare --force)\n";
        return varizctl::Failed;
    }
    ctx.out << nomeFile << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("layout-put"),
                               QStringLiteral("layout-put [--company A] [--workstation P] [--local] [--force] FILE NOME  "
                                              "salva un modello di report nell'archivio del database"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
