// host_rpc_bench [SECONDS] [CONNECTIONS]
// Requests per second of the host's request road against a bare cpp-httplib endpoint that
// answers a fixed JSON-RPC result, driven the same way: CONNECTIONS keep-alive connections
// (16 by default), each a thread sending one request after another, SECONDS (10 by default)
// for each side in turns of a second, every request with a new id. The road is the test program (the recording request
// manager, its own process, a fresh store) and the method is "ztpc_logout" from a registered
// client: validation, the duplicate check, the handler and one processed-request record.
// Prints both figures and the ratio; the target is at least 50 %.
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Run
{
    long long done = 0;
    long long failures = 0;
    double seconds = 0;
    double RequestsPerSecond() const { return seconds > 0 ? double(done) / seconds : 0; }
};

// Every worker keeps one connection and sends until the time is over; the answer must be a
// success for the request to count. The first failure is shown.
void Drive(const char* side, std::vector<std::unique_ptr<httplib::Client>>& clients, double seconds,
           std::atomic<long long>& nextId, Run& run)
{
    std::atomic<long long> done{0}, failed{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    const auto start = std::chrono::steady_clock::now();
    for (auto& connection : clients)
        workers.emplace_back([&, &client = *connection] {
            while (!stop.load(std::memory_order_relaxed)) {
                const std::string body = R"({"jsonrpc":"2.0","id":)" + std::to_string(nextId++) +
                                         R"(,"method":"ztpc_logout","params":{"senderid":1,"datachecksum":"","username":"bench"}})";
                const auto sent = std::chrono::steady_clock::now();
                const httplib::Result r = client.Post("/ZVRPCFrontEnd", body, "application/json");
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
                if (r && r->status == 200 && r->body.find("\"result\"") != std::string::npos) {
                    ++done;
                } else if (failed++ == 0) {
                    std::fprintf(stderr, "%s: %s after %.3f s\n", side,
                                 r ? r->body.c_str() : httplib::to_string(r.error()).c_str(), took);
                }
            }
        });
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (std::thread& w : workers)
        w.join();
    run.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.done += done;
    run.failures += failed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int connections = argc > 2 ? std::atoi(argv[2]) : 16;

    // The bare endpoint: the same worker count and socket options as the road's.
    httplib::Server bare;
    bare.new_task_queue = [] { return new httplib::ThreadPool(16); };
    bare.set_tcp_nodelay(true);
    const auto fixed = [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Access-Control-Allow-Origin", "*");
        res.set_content(R"({"jsonrpc":"2.0","id":1,"result":{}})", "application/json");
    };
    bare.Post(".*", fixed);
    bare.Get(".*", fixed);
    const int barePort = bare.bind_to_any_port("127.0.0.1");
    std::thread bareThread([&] { bare.listen_after_bind(); });
    while (!bare.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    QTemporaryDir store;
    QProcess road;
    road.start(QStringLiteral(HOST_TEST_SERVER), {store.path()});
    if (!road.waitForStarted(10000) || !road.waitForReadyRead(10000)) {
        std::fprintf(stderr, "host_test_server did not start\n");
        return 1;
    }
    const int roadPort = QString::fromLatin1(road.readLine()).trimmed().mid(5).toInt();
    {
        httplib::Client client("127.0.0.1", roadPort);
        const httplib::Result r = client.Post(
            "/ZVRPCFrontEnd", R"({"jsonrpc":"2.0","id":1,"method":"ztpc_register","params":{"senderid":0,"datachecksum":""}})",
            "application/json");
        if (!r || r->body.find("\"clientid\":1") == std::string::npos) {
            std::fprintf(stderr, "registration failed\n");
            return 1;
        }
    }

    // The two sides take turns in slices of a second, so that a change in the machine's load
    // weighs on both alike.
    // The connections are kept for the whole run: cpp-httplib listens with a backlog of 5, and
    // 16 connections opened at once every turn would time the kernel's SYN retries.
    const auto connect = [connections](int port) {
        std::vector<std::unique_ptr<httplib::Client>> clients;
        for (int c = 0; c < connections; ++c) {
            clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
            clients.back()->set_keep_alive(true);
            clients.back()->set_tcp_nodelay(true);
        }
        return clients;
    };
    auto bareClients = connect(barePort);
    auto roadClients = connect(roadPort);
    std::atomic<long long> nextId{1};
    Run bareRun, roadRun;
    for (double left = seconds; left > 0; left -= 1) {
        Drive("bare", bareClients, std::min(left, 1.0), nextId, bareRun);
        Drive("road", roadClients, std::min(left, 1.0), nextId, roadRun);
    }
    bareClients.clear();
    roadClients.clear();
    bare.stop();
    bareThread.join();
    road.kill();
    road.waitForFinished(10000);

    const double ratio =
        bareRun.RequestsPerSecond() > 0 ? roadRun.RequestsPerSecond() / bareRun.RequestsPerSecond() : 0;
    std::printf("connections %d, %.1f s each, in turns of 1 s\n", connections, seconds);
    std::printf("bare endpoint      %10.0f requests/s (%lld failed)\n", bareRun.RequestsPerSecond(), bareRun.failures);
    std::printf("road, ztpc_logout  %10.0f requests/s (%lld failed)\n", roadRun.RequestsPerSecond(), roadRun.failures);
    std::printf("ratio              %10.1f %% (target >= 50 %%)\n", ratio * 100);
    return 0;
}
