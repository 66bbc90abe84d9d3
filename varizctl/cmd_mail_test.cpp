#include "varizctl/command.h"
#include "common/net/sendmailsmtp.h"
#include <QFile>

namespace {

int run(varizctl::Context& ctx)
{
    const QString server = varizctl::takeOption(ctx.args, QStringLiteral("--server"));
    const QString portText = varizctl::takeOption(ctx.args, QStringLiteral("--port"), QStringLiteral("25"));
    const QString user = varizctl::takeOption(ctx.args, QStringLiteral("--user"));
    const QString passwordFile = varizctl::takeOption(ctx.args, QStringLiteral("--password-file"));
    const QString from = varizctl::takeOption(ctx.args, QStringLiteral("--from"));
    const QString to = varizctl::takeOption(ctx.args, QStringLiteral("--to"));
    const bool startTls = varizctl::takeFlag(ctx.args, QStringLiteral("--tls"));
    const bool implicitTls = varizctl::takeFlag(ctx.args, QStringLiteral("--smtps"));
    bool portOk = false;
    const uint port = portText.toUInt(&portOk);
    if (server.isEmpty() || from.isEmpty() || to.isEmpty() || !portOk || port == 0 || port > 65535
        || (startTls && implicitTls) || !ctx.args.isEmpty()) {
        ctx.err << "uso: varizctl mail-test --server S [--port P] [--user U [--password-file F]] --from A --to B "
                   "[--tls | --smtps]\n"
                   "     la password si legge dal file indicato o dalla variabile VARIZ_SMTP_PASSWORD\n";
        return varizctl::Usage;
    }

    // Never from the command line, where every user of the machine could read it.
    QString password = qEnvironmentVariable("VARIZ_SMTP_PASSWORD");
    if (!passwordFile.isEmpty()) {
        QFile f(passwordFile);
        if (!f.open(QIODevice::ReadOnly)) {
            ctx.err << "mail-test: impossibile leggere il file della password " << passwordFile << "\n";
            return varizctl::Failed;
        }
        password = QString::fromUtf8(f.readLine()).remove(u'\r').remove(u'\n');
    }

    const int tls = implicitTls ? variz::SmtpImplicitTls : startTls ? variz::SmtpRequireStartTls : variz::SmtpNoTls;
    variz::SendMailSMTP(QStringLiteral("varizctl"), from, {}, to, QStringLiteral("Prova di invio e-mail"),
                        QStringLiteral("Messaggio di prova inviato da varizctl: la configurazione SMTP funziona."),
                        server, user, password, uint16_t(port), nullptr, tls);
    ctx.out << "mail di prova inviata a " << to << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("mail-test"),
                               QStringLiteral("mail-test  invia una mail di prova via SMTP (--server S --port P "
                                              "[--user U --password-file F] --from A --to B [--tls | --smtps])"),
                               run});

} // namespace
