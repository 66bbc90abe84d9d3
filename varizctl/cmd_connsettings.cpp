#include "varizctl/command.h"
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include <QFileInfo>

namespace {

const char* const Usage =
    "uso: varizctl connsettings [--edition N] [--terminal]\n"
    "       varizctl connsettings --edition N --set-server INDIRIZZO[/PORTA] | --embedded\n"
    "  --set-server  i programmi dell'edizione raggiungono i database su quel server Firebird\n"
    "                (DBServer e DBPort di DBAccess.ini; porta predefinita 3050)\n"
    "  --embedded    nessun server: i database si aprono con il motore incorporato";

QString orNone(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("(nessuno)") : text;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("sì") : QStringLiteral("no");
}

void showEdition(varizctl::Context& ctx, variz::TDBAccess& access, int ed, const QString& aliasesFile)
{
    using variz::TDBAccess;
    ctx.out << "Edizione " << ed << ": " << TDBAccess::GetPrgName(ed) << "\n";
    const QString settings = TDBAccess::EditionSettingsFile(ed);
    ctx.out << "  File delle impostazioni: " << settings
            << (QFileInfo::exists(settings) ? "" : " (assente)") << "\n";
    const QString install = access.GetInstallPath(ed);
    ctx.out << "  Cartella di installazione: " << orNone(install) << "\n";
    if (!install.isEmpty()) {
        const QString ini = TDBAccess::DBAccessIniFile(install);
        ctx.out << "  DBAccess.ini: " << ini << (QFileInfo::exists(ini) ? "" : " (assente)") << "\n";
    }
    const QString server = access.GetDBServer(ed);
    ctx.out << "  Server del database: " << orNone(server);
    if (!server.isEmpty())
        ctx.out << " porta " << (access.GetDBPort(ed) > 0 ? access.GetDBPort(ed) : 3050);
    ctx.out << "\n";
    ctx.out << "  Server su questo computer: " << yesNo(access.GetLocalDBServer(ed)) << "\n";

    // The connection the main program would open to the configuration database.
    variz::Connection conn(TDBAccess::AliasCfg(ed));
    access.SetConnSrvUsrPwd(conn, ed, variz::dbuPlusOrlevoHotelBeauty, QString());
    ctx.out << "  Connessione del programma: " << conn.database() << " ("
            << (conn.isEmbedded() ? "motore incorporato" : "TCP") << ")\n";

    const variz::AliasesFile aliases(aliasesFile);
    for (const QString& alias : {TDBAccess::AliasCfg(ed), TDBAccess::AliasGlobal(ed)}) {
        ctx.out << "  Alias " << alias << ": ";
        if (!conn.isEmbedded())
            ctx.out << "risolto dal server\n";
        else
            ctx.out << orNone(aliasesFile.isEmpty() ? QString() : aliases.lookup(alias)) << "\n";
    }
}

int run(varizctl::Context& ctx)
{
    using variz::TDBAccess;
    QStringList args = ctx.args;
    const QString edition = varizctl::takeOption(args, QStringLiteral("--edition"));
    const bool terminal = varizctl::takeFlag(args, QStringLiteral("--terminal"));
    const QString setServer = varizctl::takeOption(args, QStringLiteral("--set-server"));
    const bool embedded = varizctl::takeFlag(args, QStringLiteral("--embedded"));
    const bool setting = !setServer.isNull() || embedded;
    if (!args.isEmpty() || (setting && (edition.isNull() || embedded == !setServer.isNull()))) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    int only = 0;
    if (!edition.isNull()) {
        bool ok = false;
        only = edition.toInt(&ok);
        if (!ok || only < TDBAccess::MinPrgVersion || only > TDBAccess::MaxPrgVersion) {
            ctx.err << "connsettings: edizione non valida (1-5): " << edition << "\n";
            return varizctl::Usage;
        }
    }
    try {
        if (setting) {
            const int slash = setServer.indexOf(u'/');
            int port = 0;
            if (slash >= 0) {
                bool ok = false;
                port = setServer.mid(slash + 1).toInt(&ok);
                if (!ok || port <= 0)
                    throw variz::Exception(QStringLiteral("Porta del server non valida (1-65535): %1")
                                               .arg(setServer.mid(slash + 1)));
            }
            TDBAccess::SetDBServer(only, embedded ? QString() : setServer.left(slash), port);
        }
        TDBAccess access(terminal);
        const QString aliasesFile = access.GetLocalAliasesFile();
        ctx.out << "Cartella di configurazione: " << TDBAccess::ConfigDir() << "\n";
        ctx.out << "File degli alias locale: " << orNone(aliasesFile) << "\n";
        ctx.out << "Utente terminale: " << yesNo(terminal) << "\n";
        ctx.out << "Utenti del database:";
        for (int k = variz::dbuPlusOrlevoHotelBeauty; k < variz::dbuUnknown; ++k)
            ctx.out << " " << TDBAccess::DBUsername(variz::TDBUser(k));
        ctx.out << "\n";
        // Only whether it is set: the password itself is never shown.
        ctx.out << "Password degli utenti del database: "
                << (TDBAccess::DBPassword().isEmpty() ? "non impostata" : "impostata") << " ("
                << TDBAccess::SettingsFile() << ")\n";
        for (int ed = TDBAccess::MinPrgVersion; ed <= TDBAccess::MaxPrgVersion; ++ed)
            if (only == 0 || ed == only)
                showEdition(ctx, access, ed, aliasesFile);
    } catch (const variz::Exception& e) {
        ctx.err << "connsettings: " << e.message() << "\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("connsettings"),
                               QStringLiteral("connsettings [--edition N] [--terminal] [--set-server IP[/PORTA] | --embedded]  "
                                              "impostazioni di connessione ai database"),
                               run});

} // namespace
