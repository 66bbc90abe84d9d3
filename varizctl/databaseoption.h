#pragma once
// DatabaseOption: the database a command works on, from "--db PATH" (default the program's
// company database), "--db-user U" and the password option. One place for the trio, so every
// command reads the password the same way.
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "varizctl/command.h"
#include "varizctl/dbpasswordoption.h"
#include <memory>

namespace varizctl {

struct DatabaseOption
{
    QString db;
    QString user;
    DbPasswordOption password;

    // Takes the options out of args; false (with the reason on err) when a password was
    // given on the command line.
    bool take(QStringList& args, QTextStream& err)
    {
        db = takeOption(args, QStringLiteral("--db"), variz::DefaultDatabasePath());
        user = takeOption(args, QStringLiteral("--db-user"));
        return password.take(args, err);
    }

    // A connection to the database, connected.
    std::unique_ptr<variz::Connection> connect() const
    {
        auto c = std::make_unique<variz::Connection>(db, user, password.read());
        c->connect();
        return c;
    }
};

} // namespace varizctl
