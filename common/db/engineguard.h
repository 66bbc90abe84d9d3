#pragma once
// EngineGuard: keeps engine instances with different lock folders off one embedded database
// file. Such instances do not see each other's page and record locks, so both "succeed" and
// committed writes are lost; Firebird itself does not notice.
//
// Beside the database lives a small file, ".<name>.lockdir", that names the lock folder of
// the instances that have the database open. Everyone who opens the database holds a shared
// advisory lock on it (an open-file-description lock, so it dies with the process or the
// connection, never stale); whoever finds it free records their own folder. A process whose
// folder differs from the one recorded by a live holder is refused before it attaches.
//
// Not guarded: databases on a server ("host:path", the server owns the file), a database
// that does not exist (connect) or already exists (create) — the engine refuses those
// itself —, and a database file this user cannot write (nothing it does can be lost).
// A file that the Firebird server of this computer serves (an alias of its databases.conf,
// FirebirdEnv::serverAliasesFile) is refused outright: it is reached through the server, and
// an embedded engine beside the server would open it behind the server's back.
// The guard file takes the group and the group permissions of the database, so that every
// user who can write the database can take the guard; a database that is writable while its
// guard file cannot be made or written is refused, since it could not be guarded.
#include <QString>
#include <memory>

namespace variz {

class EngineGuard
{
public:
    // Guards databaseFile (a real path) for lockDir until the guard is destroyed. Raises
    // EDatabaseError when an engine instance with another lock folder has it open, or when
    // the guard file cannot be used; null when this user cannot write the database.
    static std::unique_ptr<EngineGuard> take(const QString& databaseFile, const QString& lockDir);
    ~EngineGuard();
    EngineGuard(const EngineGuard&) = delete;
    EngineGuard& operator=(const EngineGuard&) = delete;

    QString fileName() const { return m_file; }
    // After the database was dropped: the guard file goes as well.
    void removeFile();

    // ".<name>.lockdir" beside databaseFile.
    static QString guardFileOf(const QString& databaseFile);
    // The file an embedded database name leads to: an alias of the private databases.conf,
    // a path relative to the working folder, symbolic links resolved (those of the folder
    // only when the file does not exist).
    static QString resolve(const QString& database);

    // Hooks of Connection, which keeps no reference of its own: the guard of an embedded
    // database (a path or an alias), held for owner from before the attachment to its end.
    // acquire() does nothing when the database is not to be guarded (see above), and raises
    // EDatabaseError for a file that the local server serves.
    static void acquire(const void* owner, const QString& database, bool create);
    static void release(const void* owner, bool databaseDropped = false);

private:
    EngineGuard(QString file, int fd);

    QString m_file;
    int m_fd = -1;
};

} // namespace variz
