#pragma once
// FirebirdEnv: the private Firebird root folder that makes embedded databases usable by
// several processes at once. The engine shares embedded files only in SuperClassic mode,
// and only between processes that use the same lock folder; every process of ours calls
// ensure() before the client library is first touched, so all of them agree.
//
// Root folder: $VARIZ_FIREBIRD_ROOT when set, otherwise /tmp/variz-firebird-<uid>. The
// default does not depend on the login session ($XDG_RUNTIME_DIR is missing in services
// and cron jobs), because a process that picked another folder would use another lock
// folder and could corrupt a file that a peer has open. The folder is created 0700 and
// refused when it is a symlink, belongs to someone else or is open to other users.
// It holds firebird.conf (ServerMode = SuperClassic), links to the engine's plugins, intl,
// UDF, firebird.msg and plugins.conf, databases.conf (created empty when missing, never
// overwritten) and the lock folder "lock". FIREBIRD and FIREBIRD_LOCK are always set to
// these folders, whatever the environment said: a process with another lock folder would
// not see its peers' locks.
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
    static QString shellExports();   // "FIREBIRD=... FIREBIRD_LOCK=..." for a shell

    // The client library's entry points; ensure() is called first.
    static Firebird::IMaster* master();
    static Firebird::IUtil* util();
    static Firebird::IProvider* provider(); // the dispatcher: embedded or remote by path

    // Folder chosen when VARIZ_FIREBIRD_ROOT is not set (no side effects).
    static QString defaultRootDir();
    // Prepares (or repairs) a root folder as ensure() does, without touching the process
    // environment; safe against other processes doing the same at the same time.
    static void prepareRoot(const QString& root);
};

} // namespace variz
