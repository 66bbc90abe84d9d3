#include "common/db/firebirdenv.h"
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/dbaccess.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <firebird/Interface.h>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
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
    "UdfAccess = None\n"
    "# Seconds a lock request waits before the engine looks for dead owners (and for\n"
    "# deadlocks it could not see at once). A row held by a program that was killed is freed\n"
    "# only then: the engine's 10 seconds would stall a till that long. Deadlocks between\n"
    "# live programs are found at once whatever this says; a lower value costs one more\n"
    "# scan of the lock table per waiting request every 2 seconds, nothing for our few programs.\n"
    "DeadlockTimeout = 2\n";

const char* const kDefaultLockDir = "/var/lib/variz/firebird-lock";
const char* const kSharedGroup = "variz";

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

// The group that shares the lock folder: "variz" when the machine has it (scripts/setup.sh
// makes it), else the creator's own group.
gid_t sharedGroup()
{
    const struct group* g = ::getgrnam(kSharedGroup);
    return g ? g->gr_gid : ::getegid();
}

// A default ACL "user and group read-write, others nothing" on the lock folder. The engine
// creates its files there under the process umask and makes them 0660 a moment later: with
// the usual umask 022 another user of the group who opens such a file in between is refused.
// Under a default ACL the umask does not apply. Refused by file systems without ACLs, which
// are left with that small window.
void setSharedDefaultAcl(const QByteArray& dir)
{
    struct Entry
    {
        uint16_t tag, perm;
        uint32_t id;
    };
    struct
    {
        uint32_t version = 2; // POSIX_ACL_XATTR_VERSION; the format is little endian
        Entry user{0x01, 7, ~0u};   // ACL_USER_OBJ rwx
        Entry group{0x04, 7, ~0u};  // ACL_GROUP_OBJ rwx
        Entry other{0x20, 0, ~0u};  // ACL_OTHER ---
    } acl;
    static_assert(sizeof(acl) == 4 + 3 * 8 && std::endian::native == std::endian::little);
    if (::setxattr(dir.constData(), "system.posix_acl_default", &acl, sizeof(acl), 0) != 0) {
        // No ACLs here: see above.
    }
}

// Creates the lock folder with its final owner and mode in one step (a racing process sees
// either nothing or the finished folder): setgid, so that the engine's files inside take
// the folder's group, and closed to users outside that group.
void createLockDir(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent) || ::faccessat(AT_FDCWD, enc(parent).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        fail(QStringLiteral("impossibile creare la cartella di lock %1: eseguire scripts/setup.sh "
                            "come root, oppure indicare in VARIZ_FIREBIRD_LOCK una cartella comune "
                            "a tutti i programmi").arg(path), EACCES);
    QByteArray tmp = enc(parent + QStringLiteral("/.firebird-lock.XXXXXX"));
    if (!::mkdtemp(tmp.data()))
        fail(QStringLiteral("impossibile creare la cartella di lock %1").arg(path), errno);
    if (::chown(tmp.constData(), uid_t(-1), sharedGroup()) != 0) {
        // A group we do not belong to cannot be given: the folder keeps our own.
    }
    setSharedDefaultAcl(tmp);
    if (::chmod(tmp.constData(), 02770) != 0
        || (::rename(tmp.constData(), enc(path).constData()) != 0 && errno != EEXIST
            && errno != ENOTEMPTY)) {
        const int e = errno;
        ::rmdir(tmp.constData());
        fail(QStringLiteral("impossibile creare la cartella di lock %1").arg(path), e);
    }
    ::rmdir(tmp.constData()); // left only when another process made the folder first
}

QString envPath(const char* name)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? QString() : QDir::cleanPath(QDir(v).absolutePath());
}

void setup()
{
    QString root = envPath("VARIZ_FIREBIRD_ROOT");
    if (root.isEmpty())
        root = FirebirdEnv::defaultRootDir();
    else
        QDir().mkpath(QFileInfo(root).absolutePath());
    FirebirdEnv::prepareRoot(root);
    QString lock = envPath("VARIZ_FIREBIRD_LOCK");
    if (lock.isEmpty())
        lock = FirebirdEnv::defaultLockDir();
    lock = FirebirdEnv::prepareLockDir(lock);

    ::setenv("FIREBIRD", enc(root).constData(), 1);
    ::setenv("FIREBIRD_LOCK", enc(lock).constData(), 1);
    g_root = root;
    g_lock = lock;
    FirebirdEnv::syncAliases();
    g_master = Firebird::fb_get_master_interface();
    g_provider = g_master->getDispatcher();
}

} // namespace

void FirebirdEnv::prepareRoot(const QString& root)
{
    makePrivateDir(root);
    const QString lib = QStringLiteral(VARIZ_FIREBIRD_LIB_DIR);
    for (const char* name : {"plugins", "intl", "UDF", "firebird.msg", "plugins.conf"})
        ensureLink(root, QString::fromLatin1(name), lib + u'/' + QString::fromLatin1(name));
    ensureFile(root, QStringLiteral("firebird.conf"), QByteArray(kConf));
    ensureFileExists(root + QStringLiteral("/databases.conf"),
                     QByteArrayLiteral("# Alias = percorso del database\n"));
}

QString FirebirdEnv::prepareLockDir(const QString& dir)
{
    const QString path = QDir::cleanPath(QDir(dir).absolutePath());
    const QByteArray p = enc(path);
    // A link is followed (an administrator may move the folder elsewhere, say to /run).
    struct stat st;
    if (::stat(p.constData(), &st) != 0) {
        if (errno != ENOENT)
            fail(path, errno);
        createLockDir(path);
        if (::stat(p.constData(), &st) != 0)
            fail(path, errno);
    }
    if (!S_ISDIR(st.st_mode))
        fail(QStringLiteral("la cartella di lock %1 non è una cartella").arg(path));
    // Whoever can write there can forge the lock tables of every database.
    if (st.st_mode & S_IWOTH)
        fail(QStringLiteral("la cartella di lock %1 è scrivibile da tutti gli utenti").arg(path));
    if (::faccessat(AT_FDCWD, p.constData(), R_OK | W_OK | X_OK, AT_EACCESS) != 0)
        fail(QStringLiteral("la cartella di lock %1 non è accessibile a questo utente: "
                            "aggiungerlo al gruppo %2").arg(path, QString::fromLatin1(kSharedGroup)),
             errno);
    // Two spellings of one folder (links) are one engine instance: compare real paths.
    return QFileInfo(path).canonicalFilePath();
}

QString FirebirdEnv::defaultLockDir()
{
    return QString::fromLatin1(kDefaultLockDir);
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

QString FirebirdEnv::keptAliasesFile()
{
    return QDir(TDBAccess::ConfigDir()).filePath(QStringLiteral("databases.conf"));
}

QString FirebirdEnv::serverAliasesFile()
{
    const QString env = qEnvironmentVariable("VARIZ_SERVER_DATABASES_CONF");
    return env.isEmpty() ? QStringLiteral("/etc/firebird/3.0/databases.conf") : env;
}

void FirebirdEnv::syncAliases()
{
    const QString kept = keptAliasesFile();
    if (g_root.isEmpty() || !QFileInfo::exists(kept))
        return;
    try {
        AliasesFile(databasesConf()).mergeFrom(AliasesFile(kept));
    } catch (const Exception& e) {
        fail(QStringLiteral("alias del database non copiati da %1: %2").arg(kept, e.message()));
    }
}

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
