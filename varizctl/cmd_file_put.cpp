#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"
#include <QFile>

namespace {

const char* const UsageText =
    "uso: varizctl file-put [--db PERCORSO] [--company AZIENDA] [--workstation POSTAZIONE] "
    "[--language N] [--kind N] [--overwrite] NOME [FILE]   (senza FILE legge lo standard input)";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::FileStoreOptions o(ctx);
    if (!o.take(args, ctx.err))
        return varizctl::Usage;
    const QString kindText = varizctl::takeOption(args, QStringLiteral("--kind"), QStringLiteral("0"));
    const bool overwrite = varizctl::takeFlag(args, QStringLiteral("--overwrite"));
    bool ok = false;
    const int kind = kindText.toInt(&ok);
    if (!ok || kind < 0 || kind > variz::TDBFileTypes::MaxKind || args.isEmpty() || args.size() > 2
        || varizctl::hasOption(args)) {
        ctx.err << UsageText << "\n";
        return varizctl::Usage;
    }

    QFile in;
    if (args.size() == 2 && args[1] != u"-")
        in.setFileName(args[1]);
    const bool opened = in.fileName().isEmpty() ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly);
    if (!opened) {
        ctx.err << "impossibile leggere " << in.fileName() << ": " << in.errorString() << "\n";
        return varizctl::Failed;
    }
    const QByteArray content = in.readAll();

    auto conn = o.connect();
    variz::TDBFileSystem fs(*conn);
    fs.SaveDBFile(args[0], o.company, o.workstation, kind, content, overwrite, o.language);
    ctx.out << "salvato " << args[0] << " (" << content.size() << " byte)\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("file-put"),
                               QStringLiteral("file-put [--company A] [--workstation P] [--language N] [--kind N] "
                                              "[--overwrite] NOME [FILE]  salva un file nell'archivio del database"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
