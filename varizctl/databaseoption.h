#pragma once
// DatabaseOption: the database a command works on, from "--db PATH" (default the program's
// database of the kind that holds the command's tables), "--db-user U" and the password
// option. One place for the trio, so every command reads the password the same way and
// refuses a database of the wrong kind the same way.
#include "common/db/connection.h"
#include "varizctl/command.h"
#include "varizctl/databasecheck.h"
#include "varizctl/dbpasswordoption.h"
#include <memory>

namespace varizctl {

struct DatabaseOption
{
    explicit DatabaseOption(variz::DatabaseKind kind) : kind(kind) {}
    // The database of the command's own kind (its Command::database, which must be set).
    explicit DatabaseOption(const Context& ctx) : kind(ctx.database.value()) {}

    variz::DatabaseKind kind;   // the kind whose tables the command reads
    QString db;
    QString user;
    DbPasswordOption password;

    // Takes the options out of args; false (with the reason on err) when a password was
    // given on the command line.
    bool take(QStringList& args, QTextStream& err)
    {
        db = takeOption(args, QStringLiteral("--db"), DefaultDatabaseOf(kind));
        user = takeOption(args, QStringLiteral("--db-user"));
        return password.take(args, err);
    }

    // For the commands that take nothing but these options: false, with the usage line on
    // err, when args hold anything else.
    bool takeOnly(QStringList args, QTextStream& err, const char* command)
    {
        if (!take(args, err))
            return false;
        if (args.isEmpty())
            return true;
        const char* database = kind == variz::DatabaseKind::Cfg ? "DATABASE_CONFIGURAZIONE" : "DATABASE_AZIENDA";
        err << "uso: varizctl " << command << " [--db " << database << "] [--db-user U] [--password-file FILE]\n"
            << DbPasswordOption::hint() << "\n";
        return false;
    }

    // A connection to the database, connected. Raises when the database is missing or is
    // not of the command's kind.
    std::unique_ptr<variz::Connection> connect() const
    {
        auto c = std::make_unique<variz::Connection>(db, user, password.read());
        RequireDatabaseFile(*c);
        c->connect();
        RequireDatabaseKind(*c, kind);
        return c;
    }
};

} // namespace varizctl
