#include "common/db/servicemanager.h"
#include "common/db/fbstatus.h"
#include "common/db/firebirdenv.h"
#include <firebird/Interface.h>
#include <ibase.h>

namespace variz {

namespace {

uint32_t readLittleEndian(const unsigned char* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

EDatabaseError badReply()
{
    return EDatabaseError(QStringLiteral("Risposta del service manager non valida"));
}

} // namespace

ServiceManager::ServiceManager(const QString& server, const QString& user, const QString& password)
    : m_server(server.trimmed()), m_user(user), m_password(password)
{
}

ServiceManager::~ServiceManager()
{
    detach();
}

QString ServiceManager::serviceName(const QString& server)
{
    const QString host = server.trimmed();
    if (host.isEmpty())
        return QStringLiteral("service_mgr");
    return host + QStringLiteral(":service_mgr");
}

void ServiceManager::attach()
{
    if (m_service)
        return;
    FirebirdEnv::ensure();
    FbStatus status;
    Firebird::CheckStatusWrapper* st = status.get();
    Firebird::IXpbBuilder* spb =
        FirebirdEnv::util()->getXpbBuilder(st, Firebird::IXpbBuilder::SPB_ATTACH, nullptr, 0);
    status.check();
    try {
        if (!m_user.isEmpty()) {
            spb->insertString(st, isc_spb_user_name, m_user.toUtf8().constData());
            status.check();
        }
        if (!m_password.isEmpty()) {
            spb->insertString(st, isc_spb_password, m_password.toUtf8().constData());
            status.check();
        }
        const QByteArray name = serviceName(m_server).toUtf8();
        const unsigned length = spb->getBufferLength(st);
        const unsigned char* buffer = spb->getBuffer(st);
        status.check();
        Firebird::IService* service =
            FirebirdEnv::provider()->attachServiceManager(st, name.constData(), length, buffer);
        if (status.failed()) {
            if (service)
                service->release();
            status.check();
        }
        m_service = service;
    } catch (...) {
        spb->dispose();
        throw;
    }
    spb->dispose();
}

void ServiceManager::detach()
{
    if (!m_service)
        return;
    FbStatus status;
    m_service->detach(status.get());
    if (status.failed())
        m_service->release(); // the handle is gone either way
    m_service = nullptr;
}

TFirebirdServerVersionInfo ServiceManager::versionInfo()
{
    attach();
    const unsigned char items[] = {isc_info_svc_server_version, isc_info_svc_implementation,
                                   isc_info_svc_version};
    unsigned char buffer[1024] = {};
    FbStatus status;
    m_service->query(status.get(), 0, nullptr, sizeof(items), items, sizeof(buffer), buffer);
    status.check();

    TFirebirdServerVersionInfo info;
    const unsigned char* p = buffer;
    const unsigned char* const end = buffer + sizeof(buffer);
    while (p < end && *p != isc_info_end) {
        const unsigned char item = *p++;
        switch (item) {
        case isc_info_svc_server_version:
        case isc_info_svc_implementation: {
            if (end - p < 2)
                throw badReply();
            const uint32_t length = readLittleEndian(p, 2);
            p += 2;
            if (uint32_t(end - p) < length)
                throw badReply();
            const QString text = QString::fromUtf8(reinterpret_cast<const char*>(p), int(length));
            p += length;
            if (item == isc_info_svc_server_version)
                info.ServerVersion = text;
            else
                info.ServerImplementation = text;
            break;
        }
        case isc_info_svc_version:
            if (end - p < 4)
                throw badReply();
            info.ServiceVersion = int32_t(readLittleEndian(p, 4));
            p += 4;
            break;
        case isc_info_truncated:
            throw EDatabaseError(QStringLiteral("Risposta del service manager troncata"));
        default:
            throw badReply();
        }
    }
    return info;
}

} // namespace variz
