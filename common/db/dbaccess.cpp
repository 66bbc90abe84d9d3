#include "common/db/dbaccess.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/aliasesfile.h"
#include "common/db/attachedusers.h"
#include "common/db/connection.h"
#include "common/db/firebirdenv.h"
#include "common/db/namevaluefile.h"
#include "common/net/networkaddress.h"
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QSettings>
#include <QStringList>

namespace variz {

namespace {

const char* const UserPrefix = "VARIZ_";
const QString CRLF = QStringLiteral("\r\n");

QMutex g_configMutex;
QString g_configDir;

struct Edition
{
    const char* name;     // display name, also the name of its settings file
    const char* prefix;   // alias prefix
    const char* shortName;
};

const Edition Editions[TDBAccess::MaxPrgVersion + 1] = {
    {"", "", ""},
    {"Stayvane", "H_", "Variz"},
    {"Orlevo", "O_", "Orlevo"},
    {"Rezu", "P_", "Rezu"},
    {"Glowvane", "B_", "Dirodo"},
    {"Shorevane", "S_", "Beach"},
};

// A server address from DBAccess.ini: cleaned, and empty unless it is a dotted IPv4 address
// (a dotted host name would otherwise clean to "0.0" and pass for a server).
QString cleanServer(const QString& value)
{
    QString normalised;
    return NormalizeIPAddress(CleanIPAddress(value), normalised) ? normalised : QString();
}

// InstallPath of an edition's settings file; ok is false when the file cannot be read.
QString readInstallPath(const QString& file, bool* ok)
{
    *ok = false;
    if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
        return {};
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    *ok = true;
    const QVariant v = settings.value(QStringLiteral("InstallPath"));
    // A path with commas reads as a list in the INI format.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',').trimmed();
    return v.toString().trimmed();
}

QString exceptionClassName(const std::exception& e)
{
    if (dynamic_cast<const EDatabaseError*>(&e))
        return QStringLiteral("EDatabaseError");
    if (dynamic_cast<const EConvertError*>(&e))
        return QStringLiteral("EConvertError");
    if (dynamic_cast<const EAbort*>(&e))
        return QStringLiteral("EAbort");
    return QStringLiteral("Exception");
}

QString exceptionMessage(const std::exception& e)
{
    if (auto* v = dynamic_cast<const Exception*>(&e))
        return v->message();
    return QString::fromUtf8(e.what());
}

// Which attached kinds stand in the way of a program of kind own.
bool conflicts(TDBUser own, TDBUser other)
{
    switch (own) {
    case dbuPlusOrlevoHotelBeauty:
        return other == dbuConfig || other == dbuRestore;
    case dbuConfig:
        return other == dbuPlusOrlevoHotelBeauty || other == dbuConfig || other == dbuEditors
            || other == dbuRestore;
    case dbuEditors:
    case dbuBackup:
        return other == dbuRestore;
    case dbuRestore:
    case dbuUnknown:
        return true;
    }
    return true;
}

int editionOfPath(const QString& path)
{
    try {
        return TDBAccess::EditionFromAlias(path);
    } catch (const Exception&) {
        return 0; // a file path rather than an alias
    }
}

void report(const QString& message, bool showDialog, bool raiseException, MsgDlgType type)
{
    if (raiseException)
        throw Exception(message);
    if (showDialog)
        MessageDlgBeep(message, type, mbOK);
}

} // namespace

TDBAccess::TDBAccess(bool terminalUser)
    : p_TerminalUser(terminalUser)
{
}

void TDBAccess::checkPrgVersion(int prgVersion)
{
    if (prgVersion < MinPrgVersion || prgVersion > MaxPrgVersion)
        throw Exception(QStringLiteral("PrgVersion non valido!"));
}

QString TDBAccess::ConfigDir()
{
    QMutexLocker lock(&g_configMutex);
    if (!g_configDir.isEmpty())
        return g_configDir;
    const QString env = qEnvironmentVariable("VARIZ_CONFIG_DIR");
    return env.isEmpty() ? QStringLiteral("/etc/variz") : env;
}

void TDBAccess::SetConfigDir(const QString& folder)
{
    QMutexLocker lock(&g_configMutex);
    g_configDir = folder;
}

QString TDBAccess::EditionSettingsFile(int prgVersion)
{
    return QDir(ConfigDir()).filePath(GetPrgName(prgVersion) + QStringLiteral(".ini"));
}

QString TDBAccess::SettingsFile()
{
    return QDir(ConfigDir()).filePath(QStringLiteral("variz.ini"));
}

QString TDBAccess::DBAccessIniFile(const QString& installPath)
{
    return QDir(installPath).filePath(QStringLiteral("DBAccess.ini"));
}

void TDBAccess::ReadServers()
{
    for (int ed = MinPrgVersion; ed <= MaxPrgVersion; ++ed) {
        p_DBServer[ed].clear();
        p_DBPort[ed] = 0;
        bool ok = false;
        p_InstallPath[ed] = readInstallPath(EditionSettingsFile(ed), &ok);
        // Without an installation folder there is no DBAccess.ini to read (an empty folder
        // would mean the current directory).
        if (p_InstallPath[ed].isEmpty())
            continue;
        const QString ini = DBAccessIniFile(p_InstallPath[ed]);
        if (QFileInfo::exists(ini)) {
            p_DBServer[ed] = cleanServer(ReadNameValue(ini, QStringLiteral("DBServer")));
            const int port = ReadNameValue(ini, QStringLiteral("DBPort")).toInt();
            p_DBPort[ed] = port > 0 && port <= 65535 ? port : 0;
        }
    }
    gotServers = true;
}

QString TDBAccess::GetDBServer(int prgVersion)
{
    checkPrgVersion(prgVersion);
    if (!gotServers)
        ReadServers();
    return p_DBServer[prgVersion];
}

int TDBAccess::GetDBPort(int prgVersion)
{
    checkPrgVersion(prgVersion);
    if (!gotServers)
        ReadServers();
    return p_DBPort[prgVersion];
}

QString TDBAccess::ServerName(const QString& address, int port)
{
    return port > 0 ? address + u'/' + QString::number(port) : address;
}

void TDBAccess::SetDBServer(int prgVersion, const QString& address, int port)
{
    checkPrgVersion(prgVersion);
    const QString server = address.trimmed().isEmpty() ? QString() : cleanServer(address);
    if (!address.trimmed().isEmpty() && server.isEmpty())
        throw Exception(QStringLiteral("Indirizzo del server non valido (serve un indirizzo IPv4 come 192.168.1.10): %1")
                            .arg(address));
    if (port < 0 || port > 65535)
        throw Exception(QStringLiteral("Porta del server non valida (1-65535): %1").arg(port));
    bool ok = false;
    const QString install = readInstallPath(EditionSettingsFile(prgVersion), &ok);
    if (install.isEmpty())
        throw Exception(QStringLiteral("Cartella di installazione di %1 non impostata (InstallPath in %2)")
                            .arg(GetPrgName(prgVersion), EditionSettingsFile(prgVersion)));
    const QString ini = DBAccessIniFile(install);
    WriteNameValue(ini, QStringLiteral("DBServer"), server);
    WriteNameValue(ini, QStringLiteral("DBPort"), server.isEmpty() || port == 0 ? QString() : QString::number(port));
}

bool TDBAccess::GetLocalDBServer(int prgVersion)
{
    checkPrgVersion(prgVersion);
    if (!gotLocalDBServers) {
        if (!gotServers)
            ReadServers();
        for (int ed = MinPrgVersion; ed <= MaxPrgVersion; ++ed)
            p_LocalDBServer[ed] = !p_DBServer[ed].isEmpty() && IsLocalIPAddress(p_DBServer[ed]);
        gotLocalDBServers = true;
    }
    return p_LocalDBServer[prgVersion];
}

QString TDBAccess::GetInstallPath(int prgVersion)
{
    checkPrgVersion(prgVersion);
    if (!gotServers)
        ReadServers();
    return p_InstallPath[prgVersion];
}

TWorkStationInfo TDBAccess::GetWorkStationInfo(int prgVersion)
{
    TWorkStationInfo info;
    if (prgVersion < MinPrgVersion || prgVersion > MaxPrgVersion)
        return info;
    bool ok = false;
    const QString install = readInstallPath(EditionSettingsFile(prgVersion), &ok);
    if (!ok)
        throw Exception(QStringLiteral("Errore nella lettura delle chiavi di registro."));
    p_InstallPath[prgVersion] = install;
    const QString ini = DBAccessIniFile(install);
    if (install.isEmpty() || !QFileInfo::exists(ini))
        throw Exception(QStringLiteral("Errore nella lettura del file INI."));
    const QString server = cleanServer(ReadNameValue(ini, QStringLiteral("DBServer")));
    // The host name of a Linux computer usually resolves to a loopback address only, so
    // "this computer's address" is any of its own addresses, not the host name's first one.
    info.FIsDBServer = !server.isEmpty()
        && (server == QLatin1String("127.0.0.1") || server == LocalIPAddress() || IsLocalIPAddress(server));
    return info;
}

QString TDBAccess::GetLocalAliasesFile()
{
    if (!gotLocalAliasesFile) {
        p_LocalAliasesFile.clear();
        try {
            FirebirdEnv::ensure();
            const QString file = FirebirdEnv::databasesConf();
            if (QFileInfo::exists(file))
                p_LocalAliasesFile = file;
        } catch (const Exception&) {
        }
        gotLocalAliasesFile = true;
    }
    return p_LocalAliasesFile;
}

QString TDBAccess::DBUsername(TDBUser user)
{
    const char* suffix = nullptr;
    switch (user) {
    case dbuPlusOrlevoHotelBeauty: suffix = "MAINAPP"; break;
    case dbuConfig: suffix = "CONFIG"; break;
    case dbuEditors: suffix = "EDITORS"; break;
    case dbuBackup: suffix = "BACKUP"; break;
    case dbuRestore: suffix = "RESTORE"; break;
    case dbuUnknown: return {};
    }
    if (!suffix)
        throw Exception(QStringLiteral("DBUser non valido!"));
    return QLatin1String(UserPrefix) + QLatin1String(suffix);
}

TDBUser TDBAccess::GetDBUser(const QString& userName)
{
    const QString name = userName.trimmed().toUpper();
    for (int k = dbuPlusOrlevoHotelBeauty; k < dbuUnknown; ++k)
        if (DBUsername(TDBUser(k)) == name)
            return TDBUser(k);
    return dbuUnknown;
}

QString TDBAccess::DBPassword()
{
    return ReadNameValue(SettingsFile(), QStringLiteral("DBPassword"));
}

QString TDBAccess::AliasPrefix(int prgVersion)
{
    checkPrgVersion(prgVersion);
    return QLatin1String(Editions[prgVersion].prefix);
}

QString TDBAccess::AliasCfg(int prgVersion)
{
    return AliasPrefix(prgVersion) + QStringLiteral("CFG");
}

QString TDBAccess::AliasGlobal(int prgVersion)
{
    return AliasPrefix(prgVersion) + QStringLiteral("GLOBAL");
}

QString TDBAccess::AliasTemp(int prgVersion)
{
    return AliasPrefix(prgVersion) + QStringLiteral("TEMP");
}

namespace {

// A company alias never takes the name of one of the edition's own databases.
QString avoidReserved(int prgVersion, QString alias)
{
    const QStringList reserved{TDBAccess::AliasCfg(prgVersion), TDBAccess::AliasGlobal(prgVersion),
                               TDBAccess::AliasTemp(prgVersion)};
    while (reserved.contains(alias, Qt::CaseInsensitive))
        alias += u'~';
    return alias;
}

} // namespace

QString TDBAccess::AliasAzienda(int prgVersion, const QString& company)
{
    const QString prefix = AliasPrefix(prgVersion);
    if (company.isEmpty())
        return {};
    return avoidReserved(prgVersion, prefix + NormalizeAliasName(company));
}

QString TDBAccess::AliasAlt(int prgVersion, const QString& company)
{
    const QString prefix = AliasPrefix(prgVersion);
    if (company.isEmpty())
        return {};
    return avoidReserved(prgVersion, prefix + u'@' + NormalizeAliasName(company));
}

QString TDBAccess::NormalizeAliasName(const QString& name)
{
    static const QString same = QStringLiteral("!$%&'()+,-.;[]^_{}~");
    auto map = [](char32_t c) -> char16_t {
        if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
            return char16_t(c);
        if (c >= U'a' && c <= U'z')
            return char16_t(c - U'a' + U'A');
        if (c < 0x80 && same.contains(QChar(char16_t(c))))
            return char16_t(c);
        switch (c) {
        case U'"': case U'`': case 0x00B4:
        case 0x2018: case 0x2019: case 0x201A: case 0x201C: case 0x201D: case 0x201E:
            return u'\'';
        case U'@':
            return u'A';
        case 0x00A9: case 0x00C7: case 0x00E7:
            return u'C';
        case 0x00C6: case 0x00E6: case 0x20AC:
            return u'E';
        case 0x00D1: case 0x00F1:
            return u'N';
        case 0x0152: case 0x0153:
            return u'O';
        case 0x00DD: case 0x00FD: case 0x00FF: case 0x0178:
            return u'Y';
        case 0x0160: case 0x0161:
            return u'S';
        case 0x017D: case 0x017E:
            return u'Z';
        default:
            break;
        }
        // Latin-1 accented letters, upper and lower case (lower = upper + 0x20).
        const char32_t u = (c >= 0xE0 && c <= 0xFD) ? c - 0x20 : c;
        if (u >= 0xC0 && u <= 0xC5)
            return u'A';
        if (u >= 0xC8 && u <= 0xCB)
            return u'E';
        if (u >= 0xCC && u <= 0xCF)
            return u'I';
        if (u >= 0xD2 && u <= 0xD6)
            return u'O';
        if (u >= 0xD9 && u <= 0xDC)
            return u'U';
        return u'~';
    };
    QString result;
    for (uint c : name.toUcs4())
        result += QChar(map(char32_t(c)));
    return result;
}

int TDBAccess::EditionFromAlias(const QString& alias)
{
    for (int ed : {3, 2, 1, 4, 5})
        if (alias.startsWith(AliasPrefix(ed), Qt::CaseInsensitive))
            return ed;
    throw Exception(QStringLiteral("Prefisso alias non valido!"));
}

void TDBAccess::SetConnSrvUsrPwd(Connection& connection, int prgVersion, TDBUser user, const QString& server)
{
    checkPrgVersion(prgVersion);
    const QString address = CleanIPAddress(server);
    QString host = address.isEmpty() ? GetDBServer(prgVersion) : address;
    // This computer's own server is reached over the loopback address (it may listen there only).
    if (!host.isEmpty() && IsLocalIPAddress(host))
        host = QStringLiteral("127.0.0.1");
    // No server name at all (nothing configured) means the embedded engine.
    const QString path = connection.databasePath();
    connection.setDatabase(host.isEmpty() ? path : ServerName(host, GetDBPort(prgVersion)) + u':' + path);
    connection.setUserName(DBUsername(user));
    connection.setPassword(DBPassword());
}

QString TDBAccess::RecoveryDir(int prgVersion)
{
    checkPrgVersion(prgVersion);
    return QLatin1String(Editions[prgVersion].shortName);
}

QString TDBAccess::GetPrgName(int prgVersion)
{
    checkPrgVersion(prgVersion);
    return QLatin1String(Editions[prgVersion].name);
}

int TDBAccess::GetPrgVersion(const QString& programName)
{
    const QString name = programName.trimmed().toLower();
    for (int ed = MinPrgVersion; ed <= MaxPrgVersion; ++ed)
        if (GetPrgName(ed).toLower() == name)
            return ed;
    throw Exception(QStringLiteral("Programma sconosciuto (") + name + QStringLiteral(")!"));
}

bool TDBAccess::CheckDBUsers(Connection& connection, bool showDialog, bool raiseException,
                             const QString& task, PDBUsers counts, bool platformError)
{
    if (connection.isConnected())
        connection.disconnect();
    TDBUsers own{};
    TDBUsers& users = counts ? *counts : own;

    try {
        connection.connect();
    } catch (const std::exception& e) {
        if (raiseException && platformError)
            throw;
        report(QStringLiteral("Impossibile stabilire una connessione al database ") + connection.serverName()
                   + u':' + connection.databasePath() + u':' + CRLF + CRLF + u'[' + exceptionClassName(e)
                   + QStringLiteral("] ") + exceptionMessage(e),
               showDialog, raiseException, MsgDlgType::Error);
        return false;
    }

    std::vector<AttachedUser> attached;
    try {
        attached = AllAttachedUsers(connection);
    } catch (const std::exception& e) {
        report(QStringLiteral("Impossibile verificare gli utenti connessi al database ") + connection.serverName()
                   + u':' + connection.databasePath() + u':' + CRLF + CRLF + exceptionMessage(e),
               showDialog, raiseException, MsgDlgType::Error);
        return false;
    }

    const TDBUser ownKind = GetDBUser(connection.userName());
    users.fill(0);
    users[ownKind] = -1; // the connection itself is in the list
    for (const AttachedUser& u : attached) {
        const TDBUser kind = GetDBUser(u.userName);
        if (conflicts(ownKind, kind))
            ++users[kind];
    }

    const int edition = editionOfPath(connection.databasePath());
    const int tolerated = (p_ModuloBeach || edition == 5) ? 1 : 0;
    bool passed = true;
    for (int n : users)
        if (n > tolerated)
            passed = false;

    if (!passed) {
        QString message = QStringLiteral("I seguenti utenti risultano attualmente connessi al database e non rendono possibile ");
        message += task.isEmpty() ? QStringLiteral("eseguire l'operazione richiesta") : task;
        message += u':' + CRLF + CRLF + DBUsersToString(users, edition) + CRLF
            + QStringLiteral("E' necessario disconnettere tali utenti prima di poter proseguire.");
        report(message, showDialog, raiseException, MsgDlgType::Warning);
    }
    return passed;
}

bool TDBAccess::CheckDBUsers(const QString& alias, int prgVersion, TDBUser user, Connection& connection,
                             bool showDialog, bool raiseException, const QString& task, PDBUsers counts,
                             const QString& server, bool platformError)
{
    if (connection.isConnected())
        connection.disconnect();
    SetConnSrvUsrPwd(connection, prgVersion, user, server);
    const QString host = connection.serverName();
    connection.setDatabase(host.isEmpty() ? alias : host + u':' + alias);
    return CheckDBUsers(connection, showDialog, raiseException, task, counts, platformError);
}

bool TDBAccess::CheckDBUsers(const QString& alias, int prgVersion, TDBUser user,
                             std::unique_ptr<Connection>* place, bool showDialog, bool raiseException,
                             const QString& task, PDBUsers counts, const QString& server, bool platformError)
{
    auto connection = std::make_unique<Connection>();
    const bool passed = CheckDBUsers(alias, prgVersion, user, *connection, showDialog, raiseException, task,
                                     counts, server, platformError);
    if (passed && place)
        *place = std::move(connection);
    return passed;
}

QString TDBAccess::DBUsersToString(const TDBUsers& counts, int prgVersion)
{
    QString text;
    for (int k = 0; k < DBUserKinds; ++k) {
        const int n = counts[k];
        if (n <= 0)
            continue;
        QString label;
        switch (TDBUser(k)) {
        case dbuPlusOrlevoHotelBeauty:
            label = (prgVersion >= MinPrgVersion && prgVersion <= MaxPrgVersion)
                ? GetPrgName(prgVersion)
                : QStringLiteral("programma principale");
            break;
        case dbuConfig: label = QStringLiteral("utility di configurazione"); break;
        case dbuEditors: label = QStringLiteral("editor"); break;
        case dbuBackup:
        case dbuRestore: label = QStringLiteral("utility di backup/manutenzione"); break;
        case dbuUnknown:
            label = n == 1 ? QStringLiteral("utente sconosciuto") : QStringLiteral("utenti sconosciuti");
            break;
        }
        text += QString::number(n) + u' ' + label + CRLF;
    }
    return text;
}

QString TDBAccess::LocalIPAddress()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (info.error() != QHostInfo::NoError)
        return {};
    for (const QHostAddress& a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            return a.toString();
    return {};
}

namespace {

// The kept aliases file, readable by every user of the machine (paths are no secret, and
// every user's programs copy it into their own Firebird root).
AliasesFile keptAliases()
{
    const QString dir = TDBAccess::ConfigDir();
    if (!QDir().mkpath(dir))
        throw Exception(QStringLiteral("Impossibile creare la cartella di configurazione %1 per gli alias dei "
                                       "database (VARIZ_CONFIG_DIR la sposta)").arg(dir));
    AliasesFile kept(FirebirdEnv::keptAliasesFile());
    kept.setSharedReadable(true);
    return kept;
}

} // namespace

bool TDBAccess::RegisterAlias(const QString& alias, const QString& path)
{
    FirebirdEnv::ensure();
    const bool added = keptAliases().add(alias, path);
    FirebirdEnv::syncAliases();
    return added;
}

bool TDBAccess::UnregisterAlias(const QString& alias)
{
    FirebirdEnv::ensure();
    const bool kept = keptAliases().remove(alias);
    // Also from this user's root (the merge at start-up never removes).
    const bool root = AliasesFile(FirebirdEnv::databasesConf()).remove(alias);
    return kept || root;
}

} // namespace variz
