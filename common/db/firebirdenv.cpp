#include "common/db/firebirdenv.h"
#include "common/core/errors.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <firebird/Interface.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#ifndef VARIZ_FIREBIRD_LIB_DIR
#define VARIZ_FIREBIRD_LIB_DIR "/usr/lib/x86_64-linux-gnu/firebird/3.0"
#endif

namespace variz {

namespace {

std::once_flag g_once;
QString g_root;
QString g_lock;
Firebird::IMaster* g_master = nullptr;
Firebird::IProvider* g_provider = nullptr;

const char* const kConf =
    "# Written by the program on every start: embedded databases are shared by several\n"
    "# processes, which needs the SuperClassic mode and one lock folder for all of them.\n"
    "ServerMode = SuperClassic\n"
    "UdfAccess = None\n";

[[noreturn]] void fail(const QString& what, int err = 0)
{
    QString msg = QStringLiteral("Ambiente Firebird non utilizzabile: %1").arg(what);
    if (err)
        msg += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(err)));
    throw EDatabaseError(msg);
}

QByteArray enc(const QString& s) { return QFile::encodeName(s); }

QString tempName(const QString& dir, const QString& name)
{
    return dir + u'/' + u'.' + name + QStringLiteral(".tmp.%1.%2")
        .arg(::getpid()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

// A private folder: ours, a real directory, closed to others.
void makePrivateDir(const QString& path)
{
    const QByteArray p = enc(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        fail(QStringLiteral("impossibile creare %1").arg(path), errno);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        fail(path, errno);
    if (!S_ISDIR(st.st_mode))
        fail(QStringLiteral("%1 non è una cartella").arg(path));
    if (st.st_uid != ::geteuid())
        fail(QStringLiteral("%1 appartiene a un altro utente").arg(path));
    if ((st.st_mode & 077) != 0)
        fail(QStringLiteral("%1 è accessibile ad altri utenti").arg(path));
}

// Replaces path by a symlink to target unless it already is one; rename() makes the
// switch atomic for a process racing us.
void ensureLink(const QString& dir, const QString& name, const QString& target)
{
    const QString path = dir + u'/' + name;
    char buf[4096];
    const ssize_t n = ::readlink(enc(path).constData(), buf, sizeof(buf) - 1);
    if (n >= 0 && QByteArray(buf, int(n)) == enc(target))
        return;
    const QString tmp = tempName(dir, name);
    if (::symlink(enc(target).constData(), enc(tmp).constData()) != 0)
        fail(QStringLiteral("impossibile creare il collegamento %1").arg(tmp), errno);
    if (::rename(enc(tmp).constData(), enc(path).constData()) != 0) {
        const int e = errno;
        ::unlink(enc(tmp).constData());
        fail(QStringLiteral("impossibile creare il collegamento %1").arg(path), e);
    }
}

void ensureFile(const QString& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir + u'/' + name;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return;
    existing.close();
    const QString tmp = tempName(dir, name);
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        || f.write(content) != content.size() || !f.flush()) {
        f.remove();
        fail(QStringLiteral("impossibile scrivere %1").arg(tmp));
    }
    f.close();
    if (::rename(enc(tmp).constData(), enc(path).constData()) != 0) {
        const int e = errno;
        QFile::remove(tmp);
        fail(QStringLiteral("impossibile scrivere %1").arg(path), e);
    }
}

// Created when missing, never overwritten (aliases are the administrator's).
void ensureFileExists(const QString& path, const QByteArray& content)
{
    const int fd = ::open(enc(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return;
        fail(QStringLiteral("impossibile creare %1").arg(path), errno);
    }
    const ssize_t w = ::write(fd, content.constData(), size_t(content.size()));
    ::close(fd);
    if (w != content.size())
        fail(QStringLiteral("impossibile scrivere %1").arg(path));
}

void setup()
{
    QString root = qEnvironmentVariable("VARIZ_FIREBIRD_ROOT");
    if (root.isEmpty()) {
        root = FirebirdEnv::defaultRootDir();
    } else {
        root = QDir::cleanPath(QDir(root).absolutePath());
        QDir().mkpath(QFileInfo(root).absolutePath());
    }
    FirebirdEnv::prepareRoot(root);
    const QString lock = root + QStringLiteral("/lock");

    ::setenv("FIREBIRD", enc(root).constData(), 1);
    ::setenv("FIREBIRD_LOCK", enc(lock).constData(), 1);
    g_root = root;
    g_lock = lock;
    g_master = Firebird::fb_get_master_interface();
    g_provider = g_master->getDispatcher();
}

} // namespace

void FirebirdEnv::prepareRoot(const QString& root)
{
    makePrivateDir(root);
    makePrivateDir(root + QStringLiteral("/lock"));
    const QString lib = QStringLiteral(VARIZ_FIREBIRD_LIB_DIR);
    for (const char* name : {"plugins", "intl", "UDF", "firebird.msg", "plugins.conf"})
        ensureLink(root, QString::fromLatin1(name), lib + u'/' + QString::fromLatin1(name));
    ensureFile(root, QStringLiteral("firebird.conf"), QByteArray(kConf));
    ensureFileExists(root + QStringLiteral("/databases.conf"),
                     QByteArrayLiteral("# Alias = percorso del database\n"));
}

QString FirebirdEnv::defaultRootDir()
{
    return QStringLiteral("/tmp/variz-firebird-%1").arg(::geteuid());
}

void FirebirdEnv::ensure()
{
    // A failed setup is retried by the next call (call_once leaves the flag unset).
    std::call_once(g_once, setup);
}

QString FirebirdEnv::rootDir() { return g_root; }
QString FirebirdEnv::lockDir() { return g_lock; }
QString FirebirdEnv::databasesConf() { return g_root + QStringLiteral("/databases.conf"); }

QString FirebirdEnv::shellExports()
{
    ensure();
    return QStringLiteral("FIREBIRD=%1 FIREBIRD_LOCK=%2").arg(g_root, g_lock);
}

Firebird::IMaster* FirebirdEnv::master()
{
    ensure();
    return g_master;
}

Firebird::IUtil* FirebirdEnv::util()
{
    return master()->getUtilInterface();
}

Firebird::IProvider* FirebirdEnv::provider()
{
    ensure();
    return g_provider;
}

} // namespace variz
