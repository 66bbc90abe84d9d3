// server-setup: prepares a Firebird server for the programs of one edition. It makes the
// database users (with the installation's password, which the restore user also needs to
// create databases), writes the edition's aliases into the server's databases.conf and
// creates the databases there through the updater (or brings existing ones up to date).
// Safe to run again: what is in place is left, and every step says what it did.
//
// Passwords never travel on the command line: SYSDBA's comes from a file (Debian keeps it in
// /etc/firebird/3.0/SYSDBA.password as ISC_PASSWORD="..."), the database users' from
// --password-file, VARIZ_DB_PASSWORD or the installation's variz.ini, in that order.
#include "common/core/errors.h"
#include "common/db/aliasesfile.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbaccess.h"
#include "common/db/firebirdenv.h"
#include "common/text/sqlliterals.h"
#include "hotel/settings/schema/dbupdater.h"
#include "hotel/settings/schema/newdatabase.h"
#include "varizctl/cmd_schemaprogress.h"
#include "varizctl/command.h"
#include "varizctl/dbpasswordoption.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const UsageText =
    "uso: varizctl server-setup [--server HOST[/PORTA]] [--edition N] [--company NOME]\n"
    "       [--sysdba-password-file FILE] [--password-file FILE] [--databases-conf FILE] [--data-dir CARTELLA]\n"
    "  --server                indirizzo del server (predefinito 127.0.0.1)\n"
    "  --sysdba-password-file  password di SYSDBA (predefinito /etc/firebird/3.0/SYSDBA.password)\n"
    "  --databases-conf        file degli alias del server (predefinito /etc/firebird/3.0/databases.conf)\n"
    "  --data-dir              cartella dei database sul server (predefinito /var/lib/variz/data)\n";

// SYSDBA's password from a file: Debian's ISC_PASSWORD="..." line, else the first line.
QString readSysdbaPassword(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw variz::Exception(QStringLiteral("impossibile leggere la password di SYSDBA da %1").arg(file));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    static const QRegularExpression debian(QStringLiteral("^\\s*ISC_PASSWORD\\s*=\\s*\"?([^\"]*)\"?\\s*$"));
    for (const QString& line : lines) {
        const auto m = debian.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return lines.isEmpty() ? QString() : lines.first().trimmed();
}

class ServerSetup
{
public:
    ServerSetup(varizctl::Context& ctx, QString server, QString dbPassword)
        : m_ctx(ctx), m_server(std::move(server)), m_password(std::move(dbPassword))
    {
    }

    // The five users in the server's security database: made when missing, given the
    // installation's password when present (the workstations log in with it).
    void users(const QString& securityDb, const QString& sysdbaPassword)
    {
        variz::Connection sec(m_server + u':' + securityDb, QStringLiteral("SYSDBA"), sysdbaPassword);
        sec.connect();
        for (int k = variz::dbuPlusOrlevoHotelBeauty; k < variz::dbuUnknown; ++k) {
            const QString name = variz::TDBAccess::DBUsername(variz::TDBUser(k));
            const bool exists = sec.selectValue(QStringLiteral("SELECT COUNT(*) FROM SEC$USERS WHERE SEC$USER_NAME = ?"),
                                                {variz::Variant(name)})
                                    .toInt() > 0;
            // DDL takes no parameters: the password goes in as a quoted literal. The name is ours.
            sec.executeImmediate(QStringLiteral("%1 USER %2 PASSWORD %3")
                                     .arg(exists ? QStringLiteral("ALTER") : QStringLiteral("CREATE"), name,
                                          variz::QuoteWithChar(m_password)));
            m_ctx.out << "Utente " << name << ": " << (exists ? "password allineata" : "creato") << "\n";
        }
        // The restore user creates the program's databases and owns them.
        sec.executeImmediate(QStringLiteral("GRANT CREATE DATABASE TO USER %1")
                                 .arg(variz::TDBAccess::DBUsername(variz::dbuRestore)));
        sec.disconnect();
    }

    void alias(variz::AliasesFile& conf, const QString& alias, const QString& path)
    {
        const bool added = conf.add(alias, path);
        m_ctx.out << "Alias " << alias << " = " << path << ": " << (added ? "aggiunto" : "già presente") << "\n";
    }

    // A missing database is created through the updater; an existing one is brought to the
    // version of this program (the updater refuses while other programs are attached).
    void database(const QString& alias, const QString& path, variz::DatabaseKind kind, const QString& company)
    {
        const QString target = m_server + u':' + alias;
        varizctl::TerminalProgress progress(m_ctx.err);
        if (!QFileInfo::exists(path)) {
            variz::NewDatabaseOptions options;
            options.password = m_password;
            if (!company.isEmpty())
                options.companyName = company;
            options.update.progress = &progress;
            variz::CreateNewDatabase(target, kind, options);
            progress.finish();
            m_ctx.out << "Database " << alias << ": creato (versione " << variz::SupportedVersion(kind) << ")\n";
            return;
        }
        variz::Connection conn(target, variz::TDBAccess::DBUsername(variz::dbuRestore), m_password);
        conn.connect();
        variz::UpdateOptions update;
        update.raiseOnError = true;
        update.progress = &progress;
        variz::UpdateDatabase(conn, kind, update);
        progress.finish();
        m_ctx.out << "Database " << alias << ": già presente, alla versione " << variz::SupportedVersion(kind) << "\n";
    }

private:
    varizctl::Context& m_ctx;
    QString m_server;
    QString m_password;
};

// The data folder: the server's own user must create files there, so it takes the group of
// the server's databases.conf (Debian's "firebird") and is closed to everyone else.
void prepareDataDir(varizctl::Context& ctx, const QString& dir, const QString& conf)
{
    const bool existed = QFileInfo(dir).isDir();
    if (!QDir().mkpath(dir))
        throw variz::Exception(QStringLiteral("impossibile creare la cartella dei database %1").arg(dir));
    struct stat st;
    if (!existed && ::stat(QFile::encodeName(conf).constData(), &st) == 0) {
        const QByteArray d = QFile::encodeName(dir);
        if (::chown(d.constData(), uid_t(-1), st.st_gid) != 0 || ::chmod(d.constData(), 02770) != 0)
            ctx.err << "attenzione: impossibile dare la cartella " << dir << " al gruppo del server\n";
    }
    ctx.out << "Cartella dei database " << dir << ": " << (existed ? "già presente" : "creata") << "\n";
}

int run(varizctl::Context& ctx)
{
    using variz::TDBAccess;
    QStringList args = ctx.args;
    const QString server = varizctl::takeOption(args, QStringLiteral("--server"), QStringLiteral("127.0.0.1"));
    const QString editionText = varizctl::takeOption(args, QStringLiteral("--edition"), QStringLiteral("1"));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    const QString sysdbaFile = varizctl::takeOption(args, QStringLiteral("--sysdba-password-file"),
                                                    QStringLiteral("/etc/firebird/3.0/SYSDBA.password"));
    const QString conf = varizctl::takeOption(args, QStringLiteral("--databases-conf"),
                                              variz::FirebirdEnv::serverAliasesFile());
    const QString dataDir = QDir::cleanPath(QDir(varizctl::takeOption(args, QStringLiteral("--data-dir"),
                                                                      QStringLiteral("/var/lib/variz/data")))
                                                .absolutePath());
    const QString securityDb = varizctl::takeOption(args, QStringLiteral("--security-db"), QStringLiteral("security.db"));
    varizctl::DbPasswordOption passwordOption;
    if (!passwordOption.take(args, ctx.err))
        return varizctl::Usage;
    bool ok = false;
    const int edition = editionText.toInt(&ok);
    if (!args.isEmpty() || !ok || edition < TDBAccess::MinPrgVersion || edition > TDBAccess::MaxPrgVersion
        || server.trimmed().isEmpty()) {
        ctx.err << UsageText << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        QString password = passwordOption.read();
        if (password.isEmpty())
            password = TDBAccess::DBPassword();
        if (password.isEmpty())
            throw variz::Exception(QStringLiteral("password degli utenti del database non impostata: indicarla con "
                                                  "--password-file o VARIZ_DB_PASSWORD, o in DBPassword di %1")
                                       .arg(TDBAccess::SettingsFile()));
        ServerSetup setup(ctx, server.trimmed(), password);
        setup.users(securityDb, readSysdbaPassword(sysdbaFile));
        prepareDataDir(ctx, dataDir, conf);

        struct Db
        {
            QString alias;
            variz::DatabaseKind kind;
        };
        const Db databases[] = {{TDBAccess::AliasCfg(edition), variz::DatabaseKind::Cfg},
                                {TDBAccess::AliasAzienda(edition, company), variz::DatabaseKind::Azienda}};
        variz::AliasesFile aliases(conf);
        for (const Db& db : databases)
            setup.alias(aliases, db.alias, dataDir + u'/' + db.alias + QStringLiteral(".fdb"));
        for (const Db& db : databases)
            setup.database(db.alias, aliases.lookup(db.alias), db.kind, company);
    } catch (const variz::Exception& e) {
        ctx.err << "server-setup: " << e.message() << "\n";
        return varizctl::Failed;
    }
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("server-setup"),
                               QStringLiteral("server-setup [--server HOST[/PORTA]] [--edition N]  prepara il server "
                                              "Firebird: utenti, alias e database"),
                               run});

} // namespace
