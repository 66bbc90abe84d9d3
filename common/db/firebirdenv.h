#pragma once
// FirebirdEnv: the Firebird folders that make embedded databases usable by several
// processes at once. The engine shares embedded files only in SuperClassic mode, and only
// between processes that use the same lock folder; every process of ours calls ensure()
// before the client library is first touched, so all of them agree.
//
// Root folder (private, per user): $VARIZ_FIREBIRD_ROOT when set, otherwise
// /tmp/variz-firebird-<uid>. The default does not depend on the login session
// ($XDG_RUNTIME_DIR is missing in services and cron jobs). The folder is created 0700 and
// refused when it is a symlink, belongs to someone else or is open to other users. It holds
// firebird.conf (ServerMode = SuperClassic, DeadlockTimeout = 2), links to the engine's
// plugins, intl, UDF, firebird.msg and plugins.conf, and databases.conf. It is volatile: a
// reboot may empty it. So the aliases are kept in the configuration folder
// (<ConfigDir>/databases.conf, shared by every user of the machine) and merged into the
// root's databases.conf at every start (the kept path wins for an alias in both).
//
// Lock folder (FIREBIRD_LOCK, one for the whole machine): /var/lib/variz/firebird-lock, or
// $VARIZ_FIREBIRD_LOCK (tests). Every user's programs must share it: two engine instances
// with different lock folders on one database file do not see each other's locks and lose
// committed writes (EngineGuard refuses that case). scripts/setup.sh makes it root:variz,
// mode 2770; a program that finds it missing makes it the same way when it can (with its
// own group when the machine has no "variz" group). It is refused when it is not a folder,
// is writable by every user or is not accessible to this user.
// FIREBIRD and FIREBIRD_LOCK are always set to these folders, whatever the environment said.
// To open the same files by hand: FIREBIRD=<root> FIREBIRD_LOCK=<lock> isql-fb <path>
// (shellExports() prints exactly that).
#include <QString>

namespace Firebird {
class IMaster;
class IUtil;
class IProvider;
} // namespace Firebird

namespace variz {

class FirebirdEnv
{
public:
    // Prepares the root folder and sets FIREBIRD / FIREBIRD_LOCK in the process
    // environment. Idempotent and thread-safe; only the first call does the work.
    // Raises EDatabaseError when the folder cannot be prepared safely.
    static void ensure();

    static QString rootDir();        // valid after ensure()
    static QString lockDir();        // valid after ensure()
    static QString databasesConf();  // <root>/databases.conf
    // <ConfigDir>/databases.conf: the aliases that survive a reboot (see above).
    static QString keptAliasesFile();
    // Merges the kept aliases into the root's databases.conf (nothing when there is no kept
    // file). ensure() does it once per process; RegisterAlias after every change.
    static void syncAliases();
    // databases.conf of the Firebird server of this computer ($VARIZ_SERVER_DATABASES_CONF,
    // else Debian's /etc/firebird/3.0/databases.conf): the files it serves must never be
    // opened embedded (EngineGuard refuses them), and server-setup writes its aliases there.
    static QString serverAliasesFile();
    static QString shellExports();   // "FIREBIRD=... FIREBIRD_LOCK=..." for a shell

    // The client library's entry points; ensure() is called first.
    static Firebird::IMaster* master();
    static Firebird::IUtil* util();
    static Firebird::IProvider* provider(); // the dispatcher: embedded or remote by path

    // Folders chosen when VARIZ_FIREBIRD_ROOT / VARIZ_FIREBIRD_LOCK are not set.
    static QString defaultRootDir();
    static QString defaultLockDir();
    // Prepares (or repairs) a root folder as ensure() does, without touching the process
    // environment; safe against other processes doing the same at the same time.
    static void prepareRoot(const QString& root);
    // Checks (creating it when missing) a lock folder as ensure() does; returns its real
    // path, the name under which engine instances compare lock folders.
    static QString prepareLockDir(const QString& dir);
};

} // namespace variz
