#include "common/db/engineguard.h"
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/firebirdenv.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace variz {

namespace {

// Bytes of the guard file locked as flags (the text it holds is not what is locked).
constexpr off_t kCheckByte = 0;   // exclusive while one process reads and records the folder
constexpr off_t kHoldersByte = 1; // shared by every instance that has the database open

std::mutex g_heldMutex;
std::map<const void*, std::unique_ptr<EngineGuard>> g_held;

QByteArray enc(const QString& s) { return QFile::encodeName(s); }

QString sysError(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// Open-file-description locks: owned by this open file, not by the process, so two
// connections of one process see each other and closing another descriptor of the file
// frees nothing.
bool lockByte(int fd, short type, off_t at, bool wait)
{
    struct flock fl{};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0)
        if (errno != EINTR)
            return false;
    return true;
}

// -1 on failure, else whether another open file holds the holders byte.
int heldByOthers(int fd)
{
    struct flock fl{};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = kHoldersByte;
    fl.l_len = 1;
    if (::fcntl(fd, F_OFD_GETLK, &fl) != 0)
        return -1;
    return fl.l_type != F_UNLCK ? 1 : 0;
}

void giveGroup(int fd, gid_t gid)
{
    if (::fchown(fd, uid_t(-1), gid) != 0) {
        // Not a member of the database's group: the file keeps ours.
    }
}

// Whoever may write the database must be able to write its guard: the guard file has the
// group and the group rights of the database (0660 and the folder's group for a database
// still to be created, as the engine makes it).
struct Rights
{
    mode_t mode = 0660;
    gid_t gid = gid_t(-1);
};

Rights rightsFor(const QString& databaseFile)
{
    Rights r;
    struct stat db;
    if (::stat(enc(databaseFile).constData(), &db) == 0) {
        r.mode = (db.st_mode & 0060) | 0600;
        r.gid = db.st_gid;
    }
    return r;
}

// Creates the guard file with its final group and mode in one step (link() refuses to
// replace a file a racing process made first), so nobody ever meets it half prepared.
void createGuardFile(const QString& file, const QString& databaseFile)
{
    const auto [mode, gid] = rightsFor(databaseFile);
    const QByteArray target = enc(file);
    const QByteArray tmp = target + QStringLiteral(".%1.%2").arg(::getpid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')).toLatin1();
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return; // the caller's open reports why
    giveGroup(fd, gid);
    const bool ready = ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (ready && ::link(tmp.constData(), target.constData()) != 0 && errno != EEXIST) {
        // A file system without hard links: a plain create is the best it allows.
        const int f = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (f >= 0) {
            giveGroup(f, gid);
            ::close(f);
        }
    }
    ::unlink(tmp.constData());
}

// A guard file of ours whose database changed group or group rights since (an administrator
// handing a database over to the group) follows it.
void alignWithDatabase(int fd, const QString& databaseFile)
{
    struct stat guard;
    if (!QFileInfo::exists(databaseFile) || ::fstat(fd, &guard) != 0
        || (guard.st_uid != ::geteuid() && ::geteuid() != 0))
        return;
    const Rights r = rightsFor(databaseFile);
    if (guard.st_gid != r.gid)
        giveGroup(fd, r.gid);
    if ((guard.st_mode & 0777) != r.mode && ::fchmod(fd, r.mode) != 0) {
        // Left as it is: whoever cannot use it is told so by name.
    }
}

} // namespace

QString EngineGuard::guardFileOf(const QString& databaseFile)
{
    const QFileInfo fi(databaseFile);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".lockdir");
}

QString EngineGuard::resolve(const QString& database)
{
    QString path = database;
    if (!database.contains(u'/')) {
        const QString aliased = AliasesFile(FirebirdEnv::databasesConf()).lookup(database);
        if (!aliased.isEmpty())
            path = aliased;
    }
    const QFileInfo fi(path);
    if (fi.exists())
        return fi.canonicalFilePath();
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return dir.isEmpty() ? fi.absoluteFilePath() : dir + u'/' + fi.fileName();
}

std::unique_ptr<EngineGuard> EngineGuard::take(const QString& databaseFile, const QString& lockDir)
{
    const QString file = guardFileOf(databaseFile);
    const QByteArray path = enc(file);
    int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        createGuardFile(file, databaseFile);
        fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    }
    if (fd < 0) {
        const int err = errno;
        // This user cannot write the database either: nothing it does there can be lost.
        if ((err == EACCES || err == EPERM || err == EROFS)
            && ::faccessat(AT_FDCWD, enc(databaseFile).constData(), W_OK, AT_EACCESS) != 0
            && errno != ENOENT)
            return nullptr;
        throw EDatabaseError(
            QStringLiteral("Impossibile aprire il database %1: il file di controllo %2 non può essere "
                           "usato (%3). Chi scrive il database deve poter scrivere anche la sua cartella "
                           "e questo file.")
                .arg(databaseFile, file, sysError(err)));
    }
    std::unique_ptr<EngineGuard> guard(new EngineGuard(file, fd));
    alignWithDatabase(fd, databaseFile);

    const auto failed = [&](int err) {
        return EDatabaseError(QStringLiteral("Impossibile controllare chi ha aperto il database %1 (%2: %3)")
                                  .arg(databaseFile, file, sysError(err)));
    };
    if (!lockByte(fd, F_WRLCK, kCheckByte, true))
        throw failed(errno);
    const QByteArray mine = enc(lockDir) + '\n';
    const int held = heldByOthers(fd);
    if (held < 0)
        throw failed(errno);
    if (held) {
        char buf[4096];
        const ssize_t n = ::pread(fd, buf, sizeof(buf), 0);
        if (n < 0)
            throw failed(errno);
        if (QByteArray(buf, int(n)) != mine) {
            const QString theirs = QFile::decodeName(QByteArray(buf, int(n)).trimmed());
            throw EDatabaseError(
                QStringLiteral("Il database %1 è già aperto da un programma che usa un'altra cartella di "
                               "lock di Firebird (%2; questo programma usa %3): aprirlo anche da qui "
                               "farebbe perdere dati. Tutti i programmi devono usare la stessa cartella "
                               "di lock.")
                    .arg(databaseFile, theirs.isEmpty() ? QStringLiteral("sconosciuta") : theirs, lockDir));
        }
    } else if (::ftruncate(fd, 0) != 0
               || ::pwrite(fd, mine.constData(), size_t(mine.size()), 0) != mine.size()) {
        throw failed(errno);
    }
    if (!lockByte(fd, F_RDLCK, kHoldersByte, false))
        throw failed(errno);
    lockByte(fd, F_UNLCK, kCheckByte, false);
    return guard;
}

EngineGuard::EngineGuard(QString file, int fd)
    : m_file(std::move(file))
    , m_fd(fd)
{
}

EngineGuard::~EngineGuard()
{
    ::close(m_fd); // frees both locks
}

void EngineGuard::removeFile()
{
    ::unlink(enc(m_file).constData());
}

namespace {

// The alias under which the server of this computer serves file; empty when it does not
// (or its databases.conf cannot be read: then nothing is known to refuse).
QString servedAlias(const QString& file)
{
    std::vector<std::pair<QString, QString>> served;
    try {
        served = AliasesFile(FirebirdEnv::serverAliasesFile()).entries();
    } catch (const Exception&) {
        return {};
    }
    for (const auto& [alias, path] : served) {
        if (!QDir::isAbsolutePath(path))
            continue;
        const QFileInfo info(path);
        if ((info.exists() ? info.canonicalFilePath() : QDir::cleanPath(path)) == file)
            return alias;
    }
    return {};
}

} // namespace

void EngineGuard::acquire(const void* owner, const QString& database, bool create)
{
    FirebirdEnv::ensure();
    const QString file = resolve(database);
    if (const QString alias = servedAlias(file); !alias.isEmpty())
        throw EDatabaseError(QStringLiteral("Il database %1 è servito dal server Firebird di questo computer (alias %2 "
                                            "in %3): va aperto attraverso il server (server:%2), mai come file, "
                                            "altrimenti il motore incorporato lo userebbe alle spalle del server.")
                                 .arg(file, alias, FirebirdEnv::serverAliasesFile()));
    const QFileInfo fi(file);
    // The engine refuses these by itself, and a guard file must not appear for them.
    if (fi.exists() == create || !fi.dir().exists())
        return;
    std::unique_ptr<EngineGuard> guard = take(file, FirebirdEnv::lockDir());
    std::lock_guard lock(g_heldMutex);
    g_held[owner] = std::move(guard);
}

void EngineGuard::release(const void* owner, bool databaseDropped)
{
    std::unique_ptr<EngineGuard> guard;
    {
        std::lock_guard lock(g_heldMutex);
        const auto it = g_held.find(owner);
        if (it == g_held.end())
            return;
        guard = std::move(it->second);
        g_held.erase(it);
    }
    if (guard && databaseDropped)
        guard->removeFile();
}

} // namespace variz
