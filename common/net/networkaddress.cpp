#include "common/net/networkaddress.h"
#include "common/core/errors.h"
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUrl>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace variz {

QString CleanIPAddress(const QString& text)
{
    QString out;
    bool octetStart = true;
    for (QChar c : text) {
        if (c == u'.') {
            out += octetStart ? QStringLiteral("0.") : QStringLiteral(".");
            octetStart = true;
        } else if (c == u'0') {
            if (!octetStart)
                out += c;
        } else if (c >= u'1' && c <= u'9') {
            out += c;
            octetStart = false;
        }
    }
    if (octetStart && !out.isEmpty())
        out += u'0';
    return out;
}

uint32_t DecodeIPAddress(const QString& text)
{
    const QStringList parts = CleanIPAddress(text).split(u'.');
    auto invalid = [&] {
        return Exception(QStringLiteral("DecodeIPAddress: indirizzo IP non valido (%1)!").arg(text));
    };
    if (parts.size() != 4)
        throw invalid();
    uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok);
        if (!ok || value > 255)
            throw invalid();
        result |= value << (8 * i);
    }
    return result;
}

bool NormalizeIPAddress(const QString& text, QString& normalised)
{
    try {
        const uint32_t a = DecodeIPAddress(text);
        normalised = QStringLiteral("%1.%2.%3.%4")
                         .arg(a & 0xFF)
                         .arg((a >> 8) & 0xFF)
                         .arg((a >> 16) & 0xFF)
                         .arg((a >> 24) & 0xFF);
        return true;
    } catch (const Exception&) {
        normalised.clear();
        return false;
    }
}

bool IsPrivateIPAddress(const QString& text, bool loopback)
{
    const uint32_t a = DecodeIPAddress(text);
    const uint32_t o1 = a & 0xFF, o2 = (a >> 8) & 0xFF, o3 = (a >> 16) & 0xFF;
    if (o1 == 10)
        return true;
    if (o1 == 172 && o2 >= 16 && o2 <= 31)
        return true;
    if (o1 == 192 && o2 == 168)
        return true;
    return loopback && o1 == 127 && o2 == 0 && o3 == 0;
}

bool IsLocalIPAddress(const QString& text)
{
    QString normalised;
    if (!NormalizeIPAddress(text, normalised))
        return false;
    if (normalised.startsWith(QLatin1String("127.0.0.")))
        return true;
    QStringList own;
    GetLocalIPAddresses(own, false);
    return own.contains(normalised);
}

int GetLocalIPAddresses(QStringList& list, bool privateOnly)
{
    // The host name's own resolution is what the system reports for this computer; the
    // addresses of the interfaces complete it where the name resolves to loopback only.
    QList<QHostAddress> addresses;
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (info.error() == QHostInfo::NoError)
        addresses = info.addresses();
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!addresses.contains(a))
            addresses.append(a);
    int count = 0;
    for (const QHostAddress& a : addresses) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        ++count;
        const QString cleaned = CleanIPAddress(a.toString());
        if (!privateOnly || IsPrivateIPAddress(cleaned, false))
            list.append(cleaned);
    }
    return count;
}

static uint16_t icmpChecksum(const uint8_t* data, size_t len)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < len; i += 2)
        sum += uint32_t(data[i]) << 8 | data[i + 1];
    if (len & 1)
        sum += uint32_t(data[len - 1]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(uint16_t(~sum));
}

// Returns 1 on an echo reply, 0 on no reply, -1 when no ICMP socket may be opened.
static int icmpEcho(uint32_t address, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0)
        return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // The decoded address keeps the first octet in the lowest byte, whatever the host's order.
    to.sin_addr.s_addr = htonl((address & 0xFF) << 24 | ((address >> 8) & 0xFF) << 16
                               | ((address >> 16) & 0xFF) << 8 | (address >> 24));
    uint8_t packet[16] = {};
    packet[0] = ICMP_ECHO;
    packet[6] = 0;
    packet[7] = 1; // sequence 1; the kernel sets the identifier of a ping socket
    const uint16_t sum = icmpChecksum(packet, sizeof packet);
    memcpy(packet + 2, &sum, 2);
    int result = 0;
    if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) == sizeof packet) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                break;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0)
                break;
            uint8_t reply[128];
            const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
            if (n >= 8 && reply[0] == ICMP_ECHOREPLY) {
                result = 1;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

bool PingAddress(const QString& address, int port)
{
    QString normalised;
    if (!NormalizeIPAddress(address, normalised))
        return false;
    const int icmp = icmpEcho(DecodeIPAddress(normalised), 200);
    if (icmp >= 0)
        return icmp == 1;
    QTcpSocket socket;
    socket.connectToHost(normalised, quint16(port > 0 ? port : 7));
    if (socket.waitForConnected(200))
        return true;
    return socket.error() == QAbstractSocket::ConnectionRefusedError;
}

bool IsInternetConnected(const QString& webAddress)
{
    if (webAddress.trimmed().isEmpty()) {
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
            const auto flags = i.flags();
            if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
                !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
                return true;
        }
        return false;
    }
    QUrl url = QUrl::fromUserInput(webAddress.trimmed());
    const QString host = url.host();
    if (host.isEmpty())
        return false;
    const int port = url.port(url.scheme() == u"http" ? 80 : 443);
    QTcpSocket socket;
    socket.connectToHost(host, quint16(port));
    return socket.waitForConnected(5000);
}

QString ComputerName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    QString host = QString::fromLocal8Bit(name);
    host = host.section(u'.', 0, 0); // the short name, as a workstation is known on the network
    return host.left(15);
}

} // namespace variz
