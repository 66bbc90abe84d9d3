#pragma once
// TDBAccess: where the databases of each edition live and how to reach them (the edition's
// server, the database aliases, the database user of each kind of program, the connection
// parameters), and the check that no other connected program stands in the way of the work
// about to start.
//
// Machine-wide settings live in the configuration folder (ConfigDir()):
//   "<display name>.ini"  key InstallPath: the edition's installation folder
//   "variz.ini"           [DBAccess] DBPassword: the password of the database users,
//                          chosen by each installation (empty when not set)
// and "DBAccess.ini" in the installation folder names the edition's DBServer (a dotted IPv4
// address) and DBPort (when the server does not listen on Firebird's 3050). Keep variz.ini
// readable only by the programs' user: the password is never logged nor shown.
//
// A connection without a server name opens the database embedded, resolving the alias in
// the private Firebird root's databases.conf (RegisterAlias); a server name means TCP, and
// the server resolves the alias in its own databases.conf. When the edition has a server,
// every connection goes through it, also on the server's own computer (over the loopback
// address, where the Windows programs used the local protocol): an embedded engine beside
// the server would open the files behind its back.
//
// The connected-users check reads the monitoring tables, where Firebird 3 shows a user only
// his own attachments unless he is SYSDBA, the database owner or works in role RDB$ADMIN.
// When the connection cannot see everything, the check reads the list through a second,
// short attachment of the same user in role RDB$ADMIN; the schema grants that role to the
// database users. A user who cannot see every attachment makes the check fail: a list that
// misses the others would let it pass on a guess.
//
// One object per thread; caches are filled on first use and kept for the object's life.
#include "common/db/dbuser.h"
#include "common/db/workstationinfo.h"
#include <QString>
#include <array>
#include <memory>

namespace variz {

class Connection;

class TDBAccess
{
public:
    static constexpr int MinPrgVersion = 1;
    static constexpr int MaxPrgVersion = 5;

    // terminalUser: started as a terminal of the server ("/terminal"); since connections go
    // through the server whenever the edition has one, it changes no connection.
    explicit TDBAccess(bool terminalUser = false);

    QString GetDBServer(int prgVersion);
    // DBPort of DBAccess.ini: 0 when not set (Firebird's 3050) or not a port number.
    int GetDBPort(int prgVersion);
    // "address" or "address/port", the server part of "server:alias".
    static QString ServerName(const QString& address, int port);
    // Writes DBServer and DBPort into the edition's DBAccess.ini (an empty address removes
    // both: the embedded engine). Raises when the address is not a dotted IPv4 address, the
    // port is outside 1-65535 (0 for the default), the edition has no installation folder
    // or the file cannot be written.
    static void SetDBServer(int prgVersion, const QString& address, int port);
    bool GetLocalDBServer(int prgVersion);
    QString GetInstallPath(int prgVersion);
    // Raises "Errore nella lettura delle chiavi di registro." when the edition's settings file
    // cannot be read and "Errore nella lettura del file INI." when DBAccess.ini is missing.
    TWorkStationInfo GetWorkStationInfo(int prgVersion);
    // databases.conf of the private Firebird root; empty when the root is not usable.
    QString GetLocalAliasesFile();

    static QString DBUsername(TDBUser user);
    static TDBUser GetDBUser(const QString& userName);
    static QString DBPassword();

    static QString AliasCfg(int prgVersion);
    static QString AliasGlobal(int prgVersion);
    static QString AliasTemp(int prgVersion);
    static QString AliasAzienda(int prgVersion, const QString& company);
    static QString AliasAlt(int prgVersion, const QString& company);

    // Server, user and password of the connection for the edition; the database path part
    // is kept. Does not connect; the connection must not be connected.
    void SetConnSrvUsrPwd(Connection& connection, int prgVersion, TDBUser user, const QString& server);

    static QString RecoveryDir(int prgVersion);
    static QString GetPrgName(int prgVersion);
    static int GetPrgVersion(const QString& programName);

    // Connects the connection as it is set and checks the other attached users; see the
    // class comment. platformError with raiseException lets a connection error through
    // unchanged. The connection stays connected whatever the check says.
    bool CheckDBUsers(Connection& connection, bool showDialog, bool raiseException,
                      const QString& task, PDBUsers counts = nullptr, bool platformError = false);
    bool CheckDBUsers(const QString& alias, int prgVersion, TDBUser user, Connection& connection,
                      bool showDialog, bool raiseException, const QString& task,
                      PDBUsers counts = nullptr, const QString& server = {},
                      bool platformError = false);
    // On a new connection; when the check passes and place is given the connected
    // connection is handed over, otherwise it is closed and freed.
    bool CheckDBUsers(const QString& alias, int prgVersion, TDBUser user,
                      std::unique_ptr<Connection>* place, bool showDialog, bool raiseException,
                      const QString& task, PDBUsers counts = nullptr, const QString& server = {},
                      bool platformError = false);

    // One "count label" line per kind with a count above 0. An edition outside 1 to 5 (a
    // database that is not reached through an alias) names the main program generically.
    static QString DBUsersToString(const TDBUsers& counts, int prgVersion);

    // The edition's alias prefix ("H_", "O_", "P_", "B_", "S_").
    static QString AliasPrefix(int prgVersion);
    // The edition whose prefix the alias starts with; raises "Prefisso alias non valido!".
    static int EditionFromAlias(const QString& alias);
    // The company name made safe for an alias: same length, upper case, unsafe characters
    // replaced.
    static QString NormalizeAliasName(const QString& name);
    // The first IPv4 address this computer's host name resolves to; empty when none.
    static QString LocalIPAddress();

    // The configuration folder: the one set with SetConfigDir, else $VARIZ_CONFIG_DIR,
    // else /etc/variz. An empty text restores the default (tests set their own folder).
    static QString ConfigDir();
    static void SetConfigDir(const QString& folder);
    static QString EditionSettingsFile(int prgVersion); // "<ConfigDir>/<display name>.ini"
    static QString SettingsFile();                      // "<ConfigDir>/variz.ini"
    static QString DBAccessIniFile(const QString& installPath);

    // Makes alias lead to the embedded database at path (absolute): written into the kept
    // aliases of the configuration folder, which every start copies into the private
    // Firebird root (see FirebirdEnv), and copied into this user's root at once. False when
    // it already did; raises when the alias leads to another database or cannot be written
    // safely (see AliasesFile), or when the configuration folder cannot be written.
    static bool RegisterAlias(const QString& alias, const QString& path);
    static bool UnregisterAlias(const QString& alias);

    bool terminalUser() const { return p_TerminalUser; }

    // The beach module is in use: one conflicting user of each kind is tolerated.
    bool p_ModuloBeach = false;

private:
    void ReadServers();
    static void checkPrgVersion(int prgVersion);

    std::array<QString, MaxPrgVersion + 1> p_DBServer;
    std::array<int, MaxPrgVersion + 1> p_DBPort{};
    std::array<bool, MaxPrgVersion + 1> p_LocalDBServer{};
    std::array<QString, MaxPrgVersion + 1> p_InstallPath;
    QString p_LocalAliasesFile;
    bool p_TerminalUser = false;
    bool gotServers = false;
    bool gotLocalDBServers = false;
    bool gotLocalAliasesFile = false;
};

} // namespace variz
