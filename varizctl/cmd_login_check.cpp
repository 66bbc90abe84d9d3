// login-check: the check of the login window for an operator and a company, unattended. The
// two passwords come on standard input (operator on the first line, company on the second;
// a missing line is the empty password), never on the command line. Failures count towards
// the same throttling as the window's, and a refused name stays refused here too.
#include "common/core/errors.h"
#include "hotel/settings/login/loginmodel.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QFileInfo>

namespace {

const char* const Usage =
    "uso: varizctl login-check --user UTENTE --company AZIENDA [--db DATABASE_CONFIGURAZIONE] [--db-user U]\n"
    "                          [--password-file FILE] [--key-file CHIAVE]\n"
    "  controlla le credenziali come la finestra di accesso: la password dell'operatore sulla prima\n"
    "  riga dello standard input, quella dell'azienda sulla seconda";

QString inputLine(QTextStream& in)
{
    QString line;
    if (!in.readLineInto(&line))
        return {};
    return line.remove(u'\r');
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"));
    const QString keyFile = varizctl::takeOption(args, QStringLiteral("--key-file"));
    if (!args.isEmpty() || user.isEmpty() || company.isEmpty()) {
        ctx.err << Usage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    QTextStream in(stdin);
    const QString passwordOperatore = inputLine(in);
    const QString passwordAzienda = inputLine(in);
    try {
        // Sealed passwords need the installation key; without it only legacy ones can match.
        const QString keyPath = keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile;
        if (QFileInfo::exists(keyPath))
            variz::SetProgramSecretCodec(variz::AesGcmSecretCodec::FromKeyFile(keyPath));
        const auto connection = database.connect();
        variz::TLoginModel login(*connection);
        login.Carica();
        login.VisualizzaLogin({}, {}, true, false, false, {}, {});
        // The names as typed in the window: no default stands in for a name that matches none.
        login.ScriviOperatore(user);
        login.ScriviAzienda(company);
        login.ControllaLogin(passwordOperatore, passwordAzienda);
        ctx.out << "accesso consentito: " << login.OperatoreCorrente()->Caption() << ", "
                << login.AziendaCorrente()->Caption() << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("login-check"),
                               QStringLiteral("login-check --user U --company C  controlla le credenziali "
                                              "(password sullo standard input)"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
