#pragma once
// The host's HTTP endpoint: cpp-httplib worker threads (TCP_NODELAY on, 5 s read and write
// time-outs, bodies above 4 MiB refused before they are read) take each complete request, queue
// it under RequestLock to the thread that owns this object, where the request manager answers
// it, and wait for the answer. The owning thread serves one request at a time, in the order
// queued: a tick that takes RequestLock queues its work after every request queued before. Every method and every path reach the one handler; answers carry
// "Access-Control-Allow-Origin: *" and are sent as ISO-8859-1 ("?" for what it cannot hold).
#include <QObject>
#include <QString>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace znh {

class TZNHBaseRequestManager;

// Serialises requests and main-timer ticks.
std::recursive_mutex& RequestLock();

class TZNHHttpServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultPort = 21930;
    static constexpr int WorkerThreads = 16;
    static constexpr size_t MaxBodyBytes = 4 * 1024 * 1024;

    explicit TZNHHttpServer(TZNHBaseRequestManager& manager, QObject* parent = nullptr);
    ~TZNHHttpServer() override;

    // Binds and starts serving; port 0 takes a free port. Answers the port, or -1.
    int Start(const QString& host, int port = DefaultPort);
    void Stop();

    // The request text of an HTTP request, by the rule devices rely on: a form post's body
    // (with "&" and the query when the URL has one), else the raw query text; a blank one on a
    // post with a body gives the body.
    static QString RequestContent(const std::string& method, const std::string& target, const std::string& contentType,
                                  const std::string& body);

private:
    Q_INVOKABLE QString Process(const QString& path, const QString& content, const QString& peer);

    TZNHBaseRequestManager& m_manager;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
};

} // namespace znh
