#include "varizctl/command.h"
#include "common/net/udpcommsex.h"

namespace {

int run(varizctl::Context& ctx)
{
    const QString host = varizctl::takeOption(ctx.args, QStringLiteral("--host"));
    const QString portText = varizctl::takeOption(ctx.args, QStringLiteral("--port"));
    const QString timeoutText = varizctl::takeOption(ctx.args, QStringLiteral("--timeout"), QStringLiteral("10000"));
    const bool encrypt = varizctl::takeFlag(ctx.args, QStringLiteral("--encrypt"));
    const bool noReply = varizctl::takeFlag(ctx.args, QStringLiteral("--no-reply"));
    bool portOk = false, timeoutOk = false;
    const uint port = portText.toUInt(&portOk);
    const int timeout = timeoutText.toInt(&timeoutOk);
    if (host.isEmpty() || !portOk || port == 0 || port > 65535 || !timeoutOk || timeout < -1 || ctx.args.size() != 1
        || ctx.args[0].isEmpty()) {
        ctx.err << "uso: varizctl udp-send --host H --port P [--encrypt] [--timeout MS | --no-reply] \"messaggio\"\n";
        return varizctl::Usage;
    }

    variz::TUDPCommsEx endpoint;
    endpoint.SetRemoteHost(host);
    endpoint.SetRemotePort(uint16_t(port));
    endpoint.SetEncryption(encrypt ? variz::uceeImplicitKey : variz::uceeNoEncryption);
    const QByteArray message = ctx.args[0].toUtf8();
    if (noReply) {
        if (!endpoint.SendMessage(message)) {
            ctx.err << "udp-send: la porta " << port << " di " << host << " ha rifiutato il messaggio\n";
            return varizctl::Failed;
        }
        return varizctl::Ok;
    }
    QByteArray reply;
    // 0 would mean the endpoint's default; the command line says what it means.
    if (!endpoint.SendMessageAndWaitForReply(message, reply, timeout == 0 ? 1 : timeout)) {
        ctx.err << "udp-send: nessuna risposta da " << host << ":" << port << "\n";
        return varizctl::Failed;
    }
    ctx.out << QString::fromUtf8(reply) << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("udp-send"),
                               QStringLiteral("udp-send  invia un messaggio UDP e ne stampa la risposta "
                                              "(--host H --port P [--encrypt] [--timeout MS | --no-reply] testo)"),
                               run});

} // namespace
