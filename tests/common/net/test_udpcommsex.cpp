#include "common/net/udpcommsex.h"
#include "referencepacket.h"
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <condition_variable>
#include "support/printers.h"
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace variz;
using namespace std::chrono_literals;

namespace {

// What the server side reported, collected from its thread.
struct Inbox
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<QByteArray> messages;
    std::vector<TUDPCommsExPeer> sources;
    std::vector<QString> errors;
    std::vector<QByteArray> repliesSent;

    void attach(TUDPCommsEx& server, std::function<QByteArray(const QByteArray&)> answer = {})
    {
        server.OnMessageReceived = [this, answer](TUDPCommsEx&, const TUDPCommsExPeer& src, const QByteArray& data,
                                                  QByteArray& reply) {
            if (answer)
                reply = answer(data);
            std::lock_guard g(lock);
            messages.push_back(data);
            sources.push_back(src);
            changed.notify_all();
        };
        server.OnReplySent = [this](TUDPCommsEx&, const QString&, uint16_t, const QByteArray& d) {
            std::lock_guard g(lock);
            repliesSent.push_back(d);
            changed.notify_all();
        };
        server.OnServerException = [this](TUDPCommsEx&, const Exception& e) {
            std::lock_guard g(lock);
            errors.push_back(e.message());
            changed.notify_all();
        };
    }
    bool waitMessages(size_t n)
    {
        std::unique_lock g(lock);
        return changed.wait_for(g, 5s, [&] { return messages.size() >= n; });
    }
    bool waitRepliesSent(size_t n)
    {
        std::unique_lock g(lock);
        return changed.wait_for(g, 5s, [&] { return repliesSent.size() >= n; });
    }
    bool waitErrors(size_t n)
    {
        std::unique_lock g(lock);
        return changed.wait_for(g, 5s, [&] { return errors.size() >= n; });
    }
};

// A plain UDP socket on 127.0.0.1, for datagrams the endpoint's own client would never send.
struct RawPeer
{
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ~RawPeer() { ::close(fd); }
    bool bindTo(uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        return ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    void sendTo(uint16_t port, const QByteArray& data)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        ::sendto(fd, data.constData(), size_t(data.size()), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    QByteArray receive(sockaddr_in& from)
    {
        QByteArray buf(65536, '\0');
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd, buf.data(), size_t(buf.size()), 0, reinterpret_cast<sockaddr*>(&from), &len);
        buf.resize(n < 0 ? 0 : n);
        return buf;
    }
};

uint16_t freeUdpPort()
{
    RawPeer p;
    p.bindTo(0);
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(p.fd, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
}

QByteArray text(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += char('A' + i % 23);
    return b;
}

struct Endpoints : testing::Test
{
    TUDPCommsEx server;
    TUDPCommsEx client;
    Inbox inbox;

    void SetUp() override
    {
        server.SetLocalPort(0);
        server.SetServerActive(true);
        client.SetRemoteHost(QStringLiteral("127.0.0.1"));
        client.SetRemotePort(server.LocalPort());
    }
};

} // namespace

TEST_F(Endpoints, RepliesTravelBackEnciphered)
{
    inbox.attach(server, [](const QByteArray& d) { return "ECHO:" + d; });
    server.SetEncryption(uceeImplicitKey);
    client.SetEncryption(uceeImplicitKey);
    std::atomic<int> serverPacketsIn = 0, serverPacketsOut = 0, clientPacketsIn = 0;
    server.OnPacketReceived = [&](auto&, const QString&, uint16_t, const QByteArray&) { ++serverPacketsIn; };
    server.OnPacketSent = [&](auto&, const QString&, uint16_t, const QByteArray&) { ++serverPacketsOut; };
    client.OnPacketReceived = [&](auto&, const QString&, uint16_t, const QByteArray&) { ++clientPacketsIn; };
    QByteArray replyReceived, messageSent;
    client.OnReplyReceived = [&](auto&, const QString&, uint16_t, const QByteArray& d) { replyReceived = d; };
    client.OnMessageSent = [&](auto&, const QString&, uint16_t, const QByteArray& d) { messageSent = d; };

    QByteArray reply;
    ASSERT_TRUE(client.SendMessageAndWaitForReply("ciao", reply, 3000));
    EXPECT_EQ(reply, "ECHO:ciao");
    EXPECT_EQ(messageSent, "ciao");
    EXPECT_EQ(replyReceived, "ECHO:ciao");

    const QByteArray big = text(20000);
    ASSERT_TRUE(client.SendMessageAndWaitForReply(big, reply, 3000));
    EXPECT_EQ(reply, "ECHO:" + big);
    ASSERT_TRUE(inbox.waitRepliesSent(2)); // the server reports after its last packet left
    EXPECT_EQ(inbox.repliesSent[1], "ECHO:" + big);
    EXPECT_EQ(serverPacketsIn, 1 + 3);
    EXPECT_EQ(serverPacketsOut, 1 + 3);
    EXPECT_EQ(clientPacketsIn, 1 + 3);
    ASSERT_TRUE(inbox.waitMessages(2));
    EXPECT_EQ(inbox.messages[1], big);
    EXPECT_EQ(inbox.sources[0].Host, "127.0.0.1");
}

TEST_F(Endpoints, MessageWithoutReplyAndTimeout)
{
    inbox.attach(server);
    EXPECT_TRUE(client.SendMessage("nessuna risposta"));
    ASSERT_TRUE(inbox.waitMessages(1));
    EXPECT_EQ(inbox.messages[0], "nessuna risposta");

    QByteArray reply = "stale";
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(client.SendMessageAndWaitForReply("ancora", reply, 300));
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_GE(t.elapsed(), 290);
    EXPECT_LT(t.elapsed(), 3000);
}

TEST_F(Endpoints, ZeroTimeoutMeansReplyTimeout)
{
    inbox.attach(server);
    client.SetReplyTimeout(250);
    QByteArray reply;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(client.SendMessageAndWaitForReply("x", reply, 0));
    EXPECT_GE(t.elapsed(), 240);
    EXPECT_LT(t.elapsed(), 3000);
}

TEST(UDPCommsEx, ForeignPacketsAreDroppedWhileWaiting)
{
    RawPeer peer;
    ASSERT_TRUE(peer.bindTo(0));
    sockaddr_in self{};
    socklen_t len = sizeof self;
    ::getsockname(peer.fd, reinterpret_cast<sockaddr*>(&self), &len);

    std::thread responder([&] {
        sockaddr_in from{};
        const QByteArray request = peer.receive(from);
        const QByteArray id = request.split('\x1E').value(2);
        auto answer = [&](const QByteArray& d) {
            ::sendto(peer.fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<sockaddr*>(&from), sizeof from);
        };
        answer(reference::packet("SOMEONEELSE", 1, 0, false, "not for you"));
        answer(reference::packet(id, 2, 1, true, "world"));
        answer(reference::packet(id, 2, 1, true, "world")); // identical duplicate, ignored
        answer(reference::packet(id, 2, 0, true, "hello "));
    });
    TUDPCommsEx client;
    client.SetRemoteHost(QStringLiteral("localhost"));
    client.SetRemotePort(ntohs(self.sin_port));
    QByteArray reply;
    EXPECT_TRUE(client.SendMessageAndWaitForReply("request", reply, -1));
    EXPECT_EQ(reply, "hello world");
    responder.join();
}

TEST(UDPCommsEx, ConflictingReplyPacketEndsTheWait)
{
    RawPeer peer;
    ASSERT_TRUE(peer.bindTo(0));
    sockaddr_in self{};
    socklen_t len = sizeof self;
    ::getsockname(peer.fd, reinterpret_cast<sockaddr*>(&self), &len);
    std::thread responder([&] {
        sockaddr_in from{};
        const QByteArray id = peer.receive(from).split('\x1E').value(2);
        for (const QByteArray& d : {reference::packet(id, 2, 1, false, "a"), reference::packet(id, 2, 1, false, "b")})
            ::sendto(peer.fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<sockaddr*>(&from), sizeof from);
    });
    TUDPCommsEx client;
    client.SetRemoteHost(QStringLiteral("127.0.0.1"));
    client.SetRemotePort(ntohs(self.sin_port));
    QByteArray reply;
    try {
        client.SendMessageAndWaitForReply("request", reply, 3000);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(),
                  "[TUDPCommsExMessage] Impossibile integrare il pacchetto: pacchetto già presente nel messaggio!");
    }
    responder.join();
}

TEST(UDPCommsEx, RefusedPortGivesFalse)
{
    TUDPCommsEx client;
    client.SetRemoteHost(QStringLiteral("127.0.0.1"));
    client.SetRemotePort(freeUdpPort());
    QByteArray reply;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(client.SendMessageAndWaitForReply("anyone?", reply, 5000));
    EXPECT_LT(t.elapsed(), 2000) << "the refusal ends the wait";
}

TEST_F(Endpoints, ServerReassemblesAndReportsBadDatagrams)
{
    inbox.attach(server);
    const QByteArray data = text(20000);
    std::vector<QByteArray> wire;
    for (uint32_t i = 0; i < 3; ++i)
        wire.push_back(reference::packet("REVERSED", 3, i, true, data.mid(i * 8132, 8132)));
    RawPeer peer;
    const uint16_t port = server.LocalPort();

    QByteArray corrupt = reference::packet("CRC", 1, 0, false, "payload");
    corrupt[corrupt.size() - 2] = 'X';
    peer.sendTo(port, corrupt);
    ASSERT_TRUE(inbox.waitErrors(1));
    EXPECT_EQ(inbox.errors[0], "[TUDPCommsExPacket] Pacchetto non valido: CRC non valido!");

    QByteArray wrongLength = reference::withFreshCrc(QByteArray(wire[0]).replace("\x1E" "8132\x02", "\x1E" "8131\x02"));
    peer.sendTo(port, wrongLength);
    ASSERT_TRUE(inbox.waitErrors(2));
    EXPECT_EQ(inbox.errors[1], "[TUDPCommsExPacket] Pacchetto non valido: header incongruente o errato!");

    peer.sendTo(port, wire[2]);
    peer.sendTo(port, wire[1]);
    peer.sendTo(port, wire[1]); // identical duplicate: ignored
    QByteArray conflicting = reference::packet("REVERSED", 3, 1, true, text(8132).toLower());
    peer.sendTo(port, conflicting);
    ASSERT_TRUE(inbox.waitErrors(3));
    EXPECT_EQ(inbox.errors[2],
              "[TUDPCommsExMessage] Impossibile integrare il pacchetto: pacchetto già presente nel messaggio!");
    peer.sendTo(port, wire[0]);
    ASSERT_TRUE(inbox.waitMessages(1));
    EXPECT_EQ(inbox.messages[0], data);
    EXPECT_EQ(inbox.errors.size(), 3u);
}

TEST_F(Endpoints, AllowListDropsOtherAddresses)
{
    inbox.attach(server);
    server.SetAllowedPeers({QHostAddress(QStringLiteral("10.9.8.7"))});
    EXPECT_TRUE(client.SendMessage("respinto"));
    ASSERT_TRUE(inbox.waitErrors(1));
    EXPECT_EQ(inbox.errors[0], "[TUDPCommsEx] Pacchetto scartato: l'indirizzo 127.0.0.1 non è autorizzato!");
    server.SetAllowedPeers({QHostAddress(QStringLiteral("10.9.8.7")), QHostAddress(QHostAddress::LocalHost)});
    EXPECT_TRUE(client.SendMessage("accettato"));
    ASSERT_TRUE(inbox.waitMessages(1));
    EXPECT_EQ(inbox.messages, std::vector<QByteArray>{"accettato"});
}

TEST_F(Endpoints, ChangingThePortRestartsTheServer)
{
    inbox.attach(server);
    const uint16_t next = freeUdpPort();
    server.SetLocalPort(next);
    EXPECT_TRUE(server.ServerActive());
    EXPECT_EQ(server.LocalPort(), next);
    client.SetRemotePort(next);
    EXPECT_TRUE(client.SendMessage("sulla nuova porta"));
    ASSERT_TRUE(inbox.waitMessages(1));
}

TEST(UDPCommsEx, OpenDynamicPort)
{
    // Three consecutive ports held by someone else, on every address.
    std::vector<int> fds;
    uint16_t first = 0;
    for (int attempt = 0; attempt < 50 && fds.size() < 3; ++attempt) {
        for (int fd : fds)
            ::close(fd);
        fds.clear();
        first = uint16_t(40000 + (::getpid() * 7 + attempt * 131) % 20000);
        for (uint16_t p = first; p < first + 3; ++p) {
            int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(p);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(fd);
                break;
            }
            fds.push_back(fd);
        }
    }
    ASSERT_EQ(fds.size(), 3u);
    TUDPCommsEx endpoint;
    EXPECT_FALSE(endpoint.OpenDynamicPort(first, first + 2));
    EXPECT_FALSE(endpoint.ServerActive());
    EXPECT_FALSE(endpoint.OpenDynamicPort(first + 2, first));
    EXPECT_FALSE(endpoint.OpenDynamicPort(0, 65535)) << "the full range counts as empty";

    ::close(fds[1]);
    EXPECT_TRUE(endpoint.OpenDynamicPort(first, first + 2));
    EXPECT_TRUE(endpoint.ServerActive());
    EXPECT_EQ(endpoint.LocalPort(), first + 1);
    ::close(fds[0]);
    ::close(fds[2]);
}

TEST(UDPCommsEx, EmptyMessageIsRefused)
{
    TUDPCommsEx client;
    client.SetRemoteHost(QStringLiteral("127.0.0.1"));
    client.SetRemotePort(9);
    try {
        client.SendMessage({});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "[TUDPCommsExMessage] Impossibile impostare un messaggio vuoto!");
    }
}
