#include "common/db/servicemanager.h"
#include "common/db/fbstatus.h"
#include "common/db/firebirdenv.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <QThread>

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

ServiceManager::ServiceManager(const QString& server, const QString& user, const QString& password,
                               const QString& role)
    : m_server(server.trimmed()), m_user(user), m_password(password), m_role(role)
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
        if (!m_role.isEmpty()) {
            spb->insertString(st, isc_spb_sql_role_name, m_role.toUtf8().constData());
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

namespace {

// The start block of a service action, disposed with the object.
class StartBlock
{
public:
    explicit StartBlock(unsigned char action)
    {
        m_builder = FirebirdEnv::util()->getXpbBuilder(m_status.get(), Firebird::IXpbBuilder::SPB_START, nullptr, 0);
        m_status.check();
        m_builder->insertTag(m_status.get(), action);
        m_status.check();
    }
    ~StartBlock() { m_builder->dispose(); }
    StartBlock(const StartBlock&) = delete;
    StartBlock& operator=(const StartBlock&) = delete;

    void text(unsigned char tag, const QString& value)
    {
        m_builder->insertString(m_status.get(), tag, value.toUtf8().constData());
        m_status.check();
    }
    void number(unsigned char tag, int value)
    {
        m_builder->insertInt(m_status.get(), tag, value);
        m_status.check();
    }
    void flag(unsigned char tag)
    {
        m_builder->insertTag(m_status.get(), tag);
        m_status.check();
    }
    const unsigned char* buffer()
    {
        const unsigned char* b = m_builder->getBuffer(m_status.get());
        m_status.check();
        return b;
    }
    unsigned length()
    {
        const unsigned n = m_builder->getBufferLength(m_status.get());
        m_status.check();
        return n;
    }

private:
    FbStatus m_status;
    Firebird::IXpbBuilder* m_builder = nullptr;
};

} // namespace

void ServiceManager::run(const unsigned char* spb, unsigned length, const OutputLine& line, const QString& inputWanted)
{
    attach();
    FbStatus status;
    m_service->start(status.get(), length, spb);
    status.check();
    // Line by line to the end: an empty line with nothing more to come and no input asked
    // for. The service's own failure comes back as the error of a query.
    const unsigned char items[] = {isc_info_svc_line, isc_info_svc_stdin};
    for (;;) {
        unsigned char buffer[4096] = {};
        m_service->query(status.get(), 0, nullptr, sizeof(items), items, sizeof(buffer), buffer);
        status.check();
        QString text;
        uint32_t wanted = 0;
        const unsigned char* p = buffer;
        const unsigned char* const end = buffer + sizeof(buffer);
        while (p < end && *p != isc_info_end) {
            const unsigned char item = *p++;
            if (item == isc_info_svc_line) {
                if (end - p < 2)
                    throw badReply();
                const uint32_t size = readLittleEndian(p, 2);
                p += 2;
                if (uint32_t(end - p) < size)
                    throw badReply();
                text = QString::fromUtf8(reinterpret_cast<const char*>(p), int(size));
                p += size;
            } else if (item == isc_info_svc_stdin) {
                if (end - p < 4)
                    throw badReply();
                wanted = readLittleEndian(p, 4);
                p += 4;
            } else if (item == isc_info_svc_timeout || item == isc_info_data_not_ready) {
                continue;
            } else {
                throw badReply();
            }
        }
        if (wanted > 0) {
            detach(); // ends the service, which waits for input that will not come
            throw EDatabaseError(inputWanted);
        }
        if (!text.isEmpty() && line)
            line(text);
        if (text.isEmpty())
            break;
    }
    waitUntilFinished();
}

// The output ends before the service's thread does. An embedded service still running when
// the process ends would have the engine unloaded under it, so the caller returns only once
// the service says it no longer runs (bounded: a server that keeps it running is left to it).
void ServiceManager::waitUntilFinished()
{
    const unsigned char items[] = {isc_info_svc_running};
    for (int i = 0; i < 600; ++i) {
        unsigned char buffer[64] = {};
        FbStatus status;
        m_service->query(status.get(), 0, nullptr, sizeof(items), items, sizeof(buffer), buffer);
        if (status.failed() || buffer[0] != isc_info_svc_running || readLittleEndian(buffer + 1, 4) == 0)
            return;
        QThread::msleep(50);
    }
}

void ServiceManager::backup(const QString& database, const QString& file, const OutputLine& line)
{
    attach();
    StartBlock spb(isc_action_svc_backup);
    spb.text(isc_spb_dbname, database);
    spb.text(isc_spb_bkp_file, file);
    spb.flag(isc_spb_verbose);
    run(spb.buffer(), spb.length(), line, QStringLiteral("gbak chiede un altro volume del backup di %1").arg(database));
}

void ServiceManager::restore(const QString& file, const QString& database, bool replace, const OutputLine& line)
{
    attach();
    StartBlock spb(isc_action_svc_restore);
    spb.text(isc_spb_bkp_file, file);
    spb.text(isc_spb_dbname, database);
    spb.number(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
    spb.flag(isc_spb_verbose);
    run(spb.buffer(), spb.length(), line,
        QStringLiteral("Il file di backup %1 è incompleto o danneggiato: il ripristino è stato interrotto").arg(file));
}

void ServiceManager::bringOnline(const QString& database)
{
    attach();
    StartBlock spb(isc_action_svc_properties);
    spb.text(isc_spb_dbname, database);
    spb.number(isc_spb_options, isc_spb_prp_db_online);
    run(spb.buffer(), spb.length(), {}, QStringLiteral("Il servizio chiede dati inattesi"));
}

} // namespace variz
