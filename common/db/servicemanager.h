#pragma once
// ServiceManager: a client of a Firebird server's service manager, used to ask the server
// what it is (version texts) and to run gbak's backup and restore there. A server name
// "host" or "host/port" is reached over TCP; an empty server name means the embedded engine
// of this process ("service_mgr").
//
// The login travels in the attachment's parameter block, never on a command line. Backup and
// restore run where the database is: on a server, the database and backup paths are paths
// of the server's computer, read and written by the server's own user.
#include <QString>
#include <cstdint>
#include <functional>

namespace Firebird {
class IService;
}

namespace variz {

// What a server says about itself; the defaults are what callers get when it cannot be asked.
struct TFirebirdServerVersionInfo
{
    QString ServerVersion = QStringLiteral("Firebird/Interbase 1.x");
    QString ServerImplementation;
    int32_t ServiceVersion = 0;
};

class ServiceManager
{
public:
    // An empty user name lets the client library pick one (ISC_USER or the login name);
    // the embedded engine checks no password. role goes with the attachments that the
    // service makes to databases (gbak's backup needs the owner, SYSDBA or RDB$ADMIN).
    explicit ServiceManager(const QString& server = {}, const QString& user = {},
                            const QString& password = {}, const QString& role = {});
    ~ServiceManager(); // detaches
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    // "service_mgr" for the embedded engine, "host:service_mgr" for a server.
    static QString serviceName(const QString& server);

    QString server() const { return m_server; }

    // Raises EDatabaseError when the service manager cannot be reached or refuses the login.
    void attach();
    void detach(); // no-op when not attached
    bool isAttached() const { return m_service != nullptr; }

    // One query for the three values; attaches first when needed. Raises EDatabaseError.
    TFirebirdServerVersionInfo versionInfo();

    // One line of gbak's verbose output ("gbak:writing data for table X").
    using OutputLine = std::function<void(const QString&)>;
    // gbak's backup of database (a path or an alias of the service's engine) into file.
    // Raises EDatabaseError with gbak's message when it fails.
    void backup(const QString& database, const QString& file, const OutputLine& line = {});
    // gbak's restore of file into database, which must not exist unless replace is given
    // (the caller checks first that nobody works on a database it replaces). Raises
    // EDatabaseError with gbak's message when it fails.
    void restore(const QString& file, const QString& database, bool replace, const OutputLine& line = {});
    // Brings a database out of shutdown (a restore that failed leaves it shut down).
    void bringOnline(const QString& database);

private:
    // Starts the action in spb and reads its output to the end. A service that asks for
    // input (gbak at the end of an incomplete backup file asks for the next volume) is
    // stopped, and inputWanted is raised.
    void run(const unsigned char* spb, unsigned length, const OutputLine& line, const QString& inputWanted);
    void waitUntilFinished();

    QString m_server;
    QString m_user;
    QString m_password;
    QString m_role;
    Firebird::IService* m_service = nullptr;
};

} // namespace variz
