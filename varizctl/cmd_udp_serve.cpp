#include "varizctl/command.h"
#include "common/net/udpcommsex.h"
#include "common/text/textescape.h"
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

int run(varizctl::Context& ctx)
{
    const QString portText = varizctl::takeOption(ctx.args, QStringLiteral("--port"));
    const QString countText = varizctl::takeOption(ctx.args, QStringLiteral("--count"), QStringLiteral("0"));
    const QString replyText = varizctl::takeOption(ctx.args, QStringLiteral("--reply"));
    const QString allowText = varizctl::takeOption(ctx.args, QStringLiteral("--allow"));
    const bool encrypt = varizctl::takeFlag(ctx.args, QStringLiteral("--encrypt"));
    bool portOk = false, countOk = false;
    const uint port = portText.toUInt(&portOk);
    const int count = countText.toInt(&countOk);
    QList<QHostAddress> allowed;
    bool allowOk = true;
    for (const QString& a : allowText.split(u',', Qt::SkipEmptyParts)) {
        QHostAddress address;
        allowOk = allowOk && address.setAddress(a.trimmed());
        allowed << address;
    }
    if (!portOk || port > 65535 || !countOk || count < 0 || !allowOk || !ctx.args.isEmpty()) {
        ctx.err << "uso: varizctl udp-serve --port P [--encrypt] [--count N] [--reply TESTO] "
                   "[--allow IP,IP...]\n";
        return varizctl::Usage;
    }

    std::mutex lock;
    std::condition_variable arrived;
    std::deque<QString> lines;
    int received = 0;

    variz::TUDPCommsEx endpoint;
    endpoint.SetEncryption(encrypt ? variz::uceeImplicitKey : variz::uceeNoEncryption);
    endpoint.SetAllowedPeers(allowed);
    const QByteArray reply = replyText.toUtf8();
    endpoint.OnMessageReceived = [&](variz::TUDPCommsEx&, const variz::TUDPCommsExPeer&, const QByteArray& data,
                                     QByteArray& answer) {
        answer = reply;
        std::lock_guard g(lock);
        // One message a line: line breaks and other control characters shown as [$0A].
        lines.push_back(variz::ShowControlChars(QString::fromUtf8(data), variz::EscapeHex));
        ++received;
        arrived.notify_all();
    };
    endpoint.OnServerException = [&](variz::TUDPCommsEx&, const variz::Exception& e) {
        std::lock_guard g(lock);
        lines.push_back(QStringLiteral("\x01") + e.message());
        arrived.notify_all();
    };
    endpoint.SetLocalPort(uint16_t(port));
    endpoint.SetServerActive(true);
    ctx.err << "in ascolto sulla porta UDP " << endpoint.LocalPort() << "\n";
    ctx.err.flush();

    int printed = 0;
    while (count == 0 || printed < count) {
        std::unique_lock g(lock);
        arrived.wait(g, [&] { return !lines.empty(); });
        while (!lines.empty()) {
            const QString line = lines.front();
            lines.pop_front();
            if (line.startsWith(u'\x01')) {
                ctx.err << line.mid(1) << "\n";
                ctx.err.flush();
                continue;
            }
            if (count != 0 && printed >= count)
                continue;
            ctx.out << line << "\n";
            ctx.out.flush();
            ++printed;
        }
    }
    endpoint.SetServerActive(false);
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("udp-serve"),
                               QStringLiteral("udp-serve  stampa i messaggi UDP in arrivo, uno per riga "
                                              "(--port P [--encrypt] [--count N] [--reply TESTO] [--allow IP,...])"),
                               run});

} // namespace
