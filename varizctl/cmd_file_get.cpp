#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"
#include <QFile>

namespace {

const char* const UsageText =
    "uso: varizctl file-get [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE] "
    "[--language N] [--no-fallback] NOME [FILE]   (senza FILE scrive sullo standard output)";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err))
        return varizctl::Usage;
    const bool fallback = !varizctl::takeFlag(args, QStringLiteral("--no-fallback"));
    if (args.isEmpty() || args.size() > 2 || varizctl::hasOption(args)) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }

    auto conn = o.connect();
    variz::TDBFileSystem fs(*conn);
    const QByteArray content = fs.ReadDBFile(args[0], o.company, o.workstation, fallback, o.language);

    ctx.out.flush();
    QFile out;
    if (args.size() == 2 && args[1] != u"-")
        out.setFileName(args[1]);
    const bool opened = out.fileName().isEmpty() ? out.open(stdout, QIODevice::WriteOnly)
                                                 : out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened || out.write(content) != content.size() || !out.flush()) {
        ctx.err << "impossibile scrivere " << out.fileName() << ": " << out.errorString() << "\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("file-get"),
                               QStringLiteral("file-get [--company A] [--workstation P] [--language N] [--no-fallback] "
                                              "NOME [FILE]  legge un file dall'archivio del database"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
