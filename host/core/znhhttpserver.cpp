#include "host/core/znhhttpserver.h"

#include "host/core/znhbaserequestmanager.h"
#include "host/protocol/messages.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <QThread>
#include <future>
#include <httplib.h>

namespace znh {

std::recursive_mutex& RequestLock()
{
    static std::recursive_mutex lock;
    return lock;
}

TZNHHttpServer::TZNHHttpServer(TZNHBaseRequestManager& manager, QObject* parent) : QObject(parent), m_manager(manager)
{
}

TZNHHttpServer::~TZNHHttpServer()
{
    Stop();
}

QString TZNHHttpServer::RequestContent(const std::string& method, const std::string& target,
                                       const std::string& contentType, const std::string& body)
{
    const size_t mark = target.find('?');
    const QString query = mark == std::string::npos ? QString() : QString::fromUtf8(target.substr(mark + 1));
    QString content;
    const bool post = method == "POST";
    if (post && contentType.rfind("application/x-www-form-urlencoded", 0) == 0) {
        content = QString::fromUtf8(body);
        if (mark != std::string::npos)
            content += u'&' + query;
    } else {
        content = query;
    }
    if (content.trimmed().isEmpty() && post && !body.empty())
        content = QString::fromUtf8(body);
    return content;
}

QString TZNHHttpServer::Process(const QString& path, const QString& content, const QString& peer)
{
    return m_manager.HandleRequest(TSVCustomInfo(), path, content, peer);
}

int TZNHHttpServer::Start(const QString& host, int port)
{
    Stop();
    m_server = std::make_unique<httplib::Server>();
    httplib::Server& server = *m_server;
    server.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    server.set_tcp_nodelay(true);
    server.set_read_timeout(5, 0);
    server.set_write_timeout(5, 0);
    server.set_payload_max_length(MaxBodyBytes);

    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        res.set_header("Access-Control-Allow-Origin", "*");
        const QString content = RequestContent(req.method, req.target, req.get_header_value("Content-Type"), req.body);
        const QString path = QString::fromUtf8(req.path);
        const QString peer = QString::fromStdString(req.remote_addr);
        QString answer;
        try {
            if (QThread::currentThread() == thread()) {
                std::lock_guard lock(RequestLock());
                answer = Process(path, content, peer);
            } else {
                // The request is queued to the owning thread under RequestLock and the answer
                // awaited without it: a tick that takes the lock later queues its work after
                // this request, and the owning thread serves queued requests back to back.
                auto promise = std::make_shared<std::promise<QString>>();
                std::future<QString> future = promise->get_future();
                {
                    std::lock_guard lock(RequestLock());
                    QMetaObject::invokeMethod(
                        this, [this, promise, path, content, peer] { promise->set_value(Process(path, content, peer)); },
                        Qt::QueuedConnection);
                }
                answer = future.get();
            }
        } catch (const std::exception& e) {
            answer = QString::fromUtf8(e.what());
        }
        res.set_content(answer.toLatin1().toStdString(), "application/json");
    };
    const std::string any = ".*";
    server.Get(any, handler);
    server.Post(any, handler);
    server.Put(any, handler);
    server.Delete(any, handler);
    server.Options(any, handler);
    server.Patch(any, handler);
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        res.set_header("Access-Control-Allow-Origin", "*");
        if (res.status == 413) {
            const QString text =
                TBaseResponseParser(TErrorResponse(-1, TOutcomeInfo::Error(-32008, QStringLiteral("Richiesta non valida: (Richiesta troppo grande)"))))
                    .ToString();
            res.set_content(text.toLatin1().toStdString(), "application/json");
        }
    });

    const std::string address = host.toStdString();
    int bound = port;
    if (port == 0)
        bound = server.bind_to_any_port(address);
    else if (!server.bind_to_port(address, port))
        bound = -1;
    if (bound < 0) {
        m_server.reset();
        return -1;
    }
    m_thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop before the listening loop has started would be missed.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void TZNHHttpServer::Stop()
{
    if (!m_server)
        return;
    m_server->stop();
    if (m_thread.joinable()) {
        if (QThread::currentThread() == thread()) {
            // The workers finish the requests they hold, which wait for this thread: serve
            // them while waiting, so that none waits for ever.
            std::atomic<bool> joined{false};
            std::thread joiner([this, &joined] {
                m_thread.join();
                joined = true;
            });
            while (!joined) {
                QCoreApplication::sendPostedEvents(this);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            joiner.join();
        } else {
            m_thread.join();
        }
    }
    m_server.reset();
}

} // namespace znh
