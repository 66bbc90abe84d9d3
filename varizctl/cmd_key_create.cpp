// key-create: makes the installation key that sealed settings need, once. An existing key is
// never replaced: the secrets sealed under it would be lost on every workstation.
#include "varizctl/command.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const Usage =
    "uso: varizctl key-create [--key-file FILE]\n"
    "  crea la chiave dell'installazione (senza --key-file nel percorso predefinito); una chiave "
    "esistente non viene mai sovrascritta";

bool existsOrDangles(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The missing folders of path, made readable only by their owner; existing ones are left as
// they are.
bool makePrivateFolders(const QString& path, QTextStream& err)
{
    QStringList missing;
    for (QString p = QDir::cleanPath(path); !existsOrDangles(p); p = QFileInfo(p).absolutePath()) {
        missing.prepend(p);
        if (QFileInfo(p).absolutePath() == p)
            break;
    }
    for (const QString& folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
            err << "impossibile creare la cartella " << folder << "\n";
            return false;
        }
    }
    return true;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString keyFile = varizctl::takeOption(args, QStringLiteral("--key-file"));
    if (!args.isEmpty()) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const QString path =
        QFileInfo(keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile).absoluteFilePath();
    const QString refusal = QStringLiteral("la chiave dell'installazione esiste già e non viene sovrascritta: ") + path;
    if (existsOrDangles(path)) {
        ctx.err << refusal << "\n";
        return varizctl::Failed;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!makePrivateFolders(folder, ctx.err))
        return varizctl::Failed;

    // Made complete under a private name first, then given its name by a hard link, which
    // fails rather than replace a key that appeared meanwhile: the key file is never seen
    // half written, and never overwritten.
    QTemporaryDir staging(folder + QStringLiteral("/.installation-key-XXXXXX"));
    if (!staging.isValid()) {
        ctx.err << "impossibile creare la chiave dell'installazione nella cartella " << folder << "\n";
        return varizctl::Failed;
    }
    const QString staged = staging.filePath(QStringLiteral("installation.key"));
    variz::AesGcmSecretCodec::FromKeyFile(staged);
    if (::link(QFile::encodeName(staged).constData(), QFile::encodeName(path).constData()) != 0) {
        if (errno == EEXIST)
            ctx.err << refusal << "\n";
        else
            ctx.err << "impossibile creare la chiave dell'installazione: " << path << "\n";
        return varizctl::Failed;
    }
    syncFolder(folder);
    ctx.out << path << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("key-create"),
                               QStringLiteral("key-create [--key-file F]  crea la chiave dell'installazione "
                                              "(mai sovrascritta)"),
                               run});

} // namespace
