#include "common/core/errors.h"
#include "common/net/networkaddress.h"
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace variz::test {
namespace {

TEST(NetworkAddress, CleanIPAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0.0.0.0", "0.0.0.0"},
        {"192.168.001.010", "192.168.1.10"},
        {"  10.0.0.1 \t", "10.0.0.1"},
        {"010.001.000.005", "10.1.0.5"},
        {"192.168..1", "192.168.0.1"},
        {"192.168.1.0", "192.168.1.0"},
        {"192.168.1.000", "192.168.1.0"},
        {"192.168.1.", "192.168.1.0"},
        {".1", "0.1"},
        {"1 0.2x0.3-0.4", "10.20.30.4"},
        {"dbserver", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CleanIPAddress(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST(NetworkAddress, DecodeIPAddress)
{
    const std::pair<const char*, uint32_t> valid[] = {
        {"10.0.0.0", 0x0000000Au},
        {"1.2.3.4", 0x04030201u},
        {"192.168..1", 0x0100A8C0u},
        {"255.255.255.255", 0xFFFFFFFFu},
        {" 010.000.000.001 ", 0x0100000Au},
    };
    for (const auto& [text, expected] : valid)
        EXPECT_EQ(DecodeIPAddress(QString::fromUtf8(text)), expected) << text;

    for (const char* text : {"192.168.1", "192.168.1.256", "", "1.2.3.4.5", "99999999999.1.1.1", "server", "1.2.3.4."}) {
        try {
            DecodeIPAddress(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("DecodeIPAddress: indirizzo IP non valido (%1)!").arg(QString::fromUtf8(text)));
        }
    }
}

TEST(NetworkAddress, NormalizeIPAddress)
{
    QString out = QStringLiteral("x");
    EXPECT_TRUE(NormalizeIPAddress(QStringLiteral("010.000.000.001"), out));
    EXPECT_EQ(out, QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(NormalizeIPAddress(QStringLiteral("192.168..1"), out));
    EXPECT_EQ(out, QStringLiteral("192.168.0.1"));
    EXPECT_FALSE(NormalizeIPAddress(QStringLiteral("192.168.1.256"), out));
    EXPECT_EQ(out, QString());
}

TEST(NetworkAddress, IsPrivateIPAddress)
{
    struct Case { const char* text; bool loopback; bool expected; };
    const Case cases[] = {
        {"172.15.0.1", false, false},     {"172.32.0.1", false, false},  {"172.16.0.1", false, true},
        {"172.31.255.255", false, true},  {"10.0.0.0", false, true},     {"10.255.255.255", false, true},
        {"11.0.0.1", false, false},       {"192.168.0.1", false, true},  {"192.169.0.1", false, false},
        {"127.0.0.1", false, false},      {"127.0.0.1", true, true},     {"127.0.0.255", true, true},
        {"127.1.0.1", true, false},       {"127.0.1.1", true, false},    {"8.8.8.8", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPrivateIPAddress(QString::fromUtf8(c.text), c.loopback), c.expected)
            << c.text << (c.loopback ? " with loopback" : "");
    EXPECT_THROW(IsPrivateIPAddress(QStringLiteral("192.168.1"), true), Exception);
}

TEST(NetworkAddress, LocalAddresses)
{
    for (const char* text : {"127.0.0.1", "127.000.000.001", "127.0.0.200"})
        EXPECT_TRUE(IsLocalIPAddress(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "server", "192.168.1", "203.0.113.1", "0.0.0.0"})
        EXPECT_FALSE(IsLocalIPAddress(QString::fromUtf8(text))) << text;

    QStringList all{QStringLiteral("kept")};
    const int count = GetLocalIPAddresses(all, false);
    EXPECT_EQ(all.first(), QStringLiteral("kept")) << "addresses are added to the list";
    all.removeFirst();
    EXPECT_GE(count, all.size());
    for (const QString& a : all) {
        QString normalised;
        EXPECT_TRUE(NormalizeIPAddress(a, normalised)) << a.toStdString();
        EXPECT_EQ(a, normalised);
        EXPECT_TRUE(IsLocalIPAddress(a)) << a.toStdString();
    }
    QStringList privateOnly;
    EXPECT_EQ(GetLocalIPAddresses(privateOnly, true), count);
    for (const QString& a : privateOnly) {
        EXPECT_TRUE(all.contains(a));
        EXPECT_TRUE(IsPrivateIPAddress(a, false));
    }
}

TEST(NetworkAddress, PingAddress)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(PingAddress(QStringLiteral("192.168.1"), 9100));
    EXPECT_FALSE(PingAddress(QStringLiteral("stampante"), 9100));
    EXPECT_LT(timer.elapsed(), 50) << "an invalid address sends nothing";
    EXPECT_TRUE(PingAddress(QStringLiteral("127.000.000.001"), 9100));
}

TEST(NetworkAddress, IsInternetConnected)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(server.serverPort());
    EXPECT_TRUE(IsInternetConnected(address));
    EXPECT_TRUE(IsInternetConnected(QStringLiteral("http://") + address + QStringLiteral("/stato")));
    server.close();
    EXPECT_FALSE(IsInternetConnected(address));
}

TEST(NetworkAddress, ComputerName)
{
    const QString name = ComputerName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_LE(name.size(), 15);
    EXPECT_FALSE(name.contains(u'.'));
}

} // namespace
} // namespace variz::test
