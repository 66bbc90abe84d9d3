#pragma once
// ServiceManager: a client of a Firebird server's service manager, used to ask the server
// what it is (version texts). A server name "host" or "host/port" is reached over TCP; an
// empty server name means the embedded engine of this process ("service_mgr").
#include <QString>
#include <cstdint>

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
    // the embedded engine checks no password.
    explicit ServiceManager(const QString& server = {}, const QString& user = {},
                            const QString& password = {});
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

private:
    QString m_server;
    QString m_user;
    QString m_password;
    Firebird::IService* m_service = nullptr;
};

} // namespace variz
