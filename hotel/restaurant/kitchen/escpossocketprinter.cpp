#include "hotel/restaurant/kitchen/escpossocketprinter.h"
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace variz {

namespace {
const char* kClassName = "TESCPOSSocketPrinter";

// Connects within timeoutMs; the socket, or -1 with the reason in error.
int connectWithin(const QString& host, int port, int timeoutMs, QString& error)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found);
    if (rc != 0) {
        error = QString::fromUtf8(gai_strerror(rc));
        return -1;
    }
    int fd = -1;
    error = QStringLiteral("Connection failed");
    for (addrinfo* a = found; a; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        int r = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (r != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            r = ::poll(&p, 1, timeoutMs);
            if (r == 0) {
                error = QStringLiteral("Connect timed out.");
                r = -1;
            } else if (r > 0) {
                int soerr = 0;
                socklen_t len = sizeof soerr;
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &len);
                r = soerr == 0 ? 0 : -1;
                if (soerr)
                    error = QString::fromLocal8Bit(strerror(soerr));
            } else {
                error = QString::fromLocal8Bit(strerror(errno));
            }
        } else if (r != 0) {
            error = QString::fromLocal8Bit(strerror(errno));
        }
        if (r == 0)
            break;
        ::close(fd);
        fd = -1;
    }
    freeaddrinfo(found);
    return fd;
}
} // namespace

TESCPOSSocketPrinter::TESCPOSSocketPrinter(const QString& remoteHost, int remotePort, const QString& printerDesc,
                                           int connectionTimeoutMs, int commandTimeoutMs)
    : FConnectionTimeout(connectionTimeoutMs), FCommandTimeout(commandTimeoutMs), FIPAddress(remoteHost),
      FPort(remotePort), FDescription(printerDesc)
{
    FCommandQueue.PrinterIP = remoteHost;
    FCommandQueue.PrinterPort = remotePort;
    FCommandQueue.PrinterDescription = printerDesc;
}

TESCPOSSocketPrinter::~TESCPOSSocketPrinter()
{
    Disconnect();
}

void TESCPOSSocketPrinter::Connect()
{
    if (FIPAddress.isEmpty() || FPort == 0)
        throw ESCPOSException(eptConfigurationError, FIPAddress, FPort, FDescription,
                              QStringLiteral("[%1]\r\n\r\nHost non impostato.").arg(QLatin1String(kClassName)));
    QString error;
    FSocket = connectWithin(FIPAddress, FPort, FConnectionTimeout, error);
    if (FSocket < 0)
        throw ESCPOSException(eptConnectionError, FIPAddress, FPort, FDescription,
                              QStringLiteral("[%1]\r\n\r\nImpossibile connettersi a %2:%3 : %4")
                                  .arg(QLatin1String(kClassName), FIPAddress).arg(FPort).arg(error));
}

void TESCPOSSocketPrinter::Disconnect()
{
    if (FSocket >= 0)
        ::close(FSocket);
    FSocket = -1;
}

QByteArray TESCPOSSocketPrinter::SendCommand(const QByteArray& bytes, bool waitForResponse)
{
    if (!Connected())
        Connect();
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        pollfd p{FSocket, POLLOUT, 0};
        if (::poll(&p, 1, FCommandTimeout) <= 0)
            throw Exception(QStringLiteral("Write timed out on %1:%2").arg(FIPAddress).arg(FPort));
        const ssize_t n = ::send(FSocket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            const QString reason = QString::fromLocal8Bit(strerror(errno));
            Disconnect();
            throw Exception(QStringLiteral("Socket error on %1:%2: %3").arg(FIPAddress).arg(FPort).arg(reason));
        }
        sent += n;
    }
    if (!waitForResponse)
        return {};
    pollfd p{FSocket, POLLIN, 0};
    if (::poll(&p, 1, FCommandTimeout) <= 0)
        return {};
    QByteArray reply;
    char buf[256];
    for (;;) {
        const ssize_t n = ::recv(FSocket, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        reply.append(buf, n);
    }
    return reply;
}

QByteArray TESCPOSSocketPrinter::SendCommand(const TESCPOSCommand& command, bool waitForResponse)
{
    bool known = false;
    const QByteArray bytes = TESCPOSProtocol::Encode(command, &known);
    if (!known)
        throw ESCPOSException(eptUnknownCommand, FIPAddress, FPort, FDescription,
                              QStringLiteral("Unknown ESC/POS command."));
    return SendCommand(bytes, waitForResponse);
}

bool TESCPOSSocketPrinter::CheckStatus(uint8_t checkType)
{
    FLastError = TESCPOSProtocol::CheckResponse(SendCommand(TESCPOSProtocol::EncodeCheckStatusCommand(checkType), true));
    return FLastError.ErrorType == eptNoError;
}

void TESCPOSSocketPrinter::InitDocument()
{
    SendCommand(TESCPOSProtocol::EncodeInitCommand(), false);
}

void TESCPOSSocketPrinter::PrintLine(const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                                     TESCPOSStringJustification justification, bool reverse)
{
    SendCommand(TESCPOSProtocol::EncodePrintLineCommand(lineContent, fontStyle, justification, reverse), false);
}

void TESCPOSSocketPrinter::PaperCut()
{
    SendCommand(TESCPOSProtocol::EncodePaperCutCommand(), false);
}

void TESCPOSSocketPrinter::PaperFeed(int feedCount)
{
    for (int i = 0; i < feedCount; ++i)
        SendCommand(TESCPOSProtocol::EncodePaperFeedCommand(), false);
}

void TESCPOSSocketPrinter::QueueLine(const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                                     TESCPOSStringJustification justification, bool reverse)
{
    FCommandQueue.Commands.push_back(TESCPOSCommand::line(lineContent, fontStyle, justification, reverse));
}

void TESCPOSSocketPrinter::QueuePaperCut()
{
    FCommandQueue.Commands.push_back(TESCPOSCommand::of(TESCPOSCommand::PaperCut));
}

void TESCPOSSocketPrinter::QueuePaperFeed(int feedCount)
{
    for (int i = 0; i < feedCount; ++i)
        FCommandQueue.Commands.push_back(TESCPOSCommand::of(TESCPOSCommand::PaperFeed));
}

bool TESCPOSSocketPrinter::SendQueue()
{
    if (!CheckStatus(2))
        return false;
    InitDocument();
    for (const TESCPOSCommand& c : FCommandQueue.Commands)
        SendCommand(c, false);
    if (!CheckStatus(2))
        return false;
    FCommandQueue.Commands.clear();
    return true;
}

} // namespace variz
