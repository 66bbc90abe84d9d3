#pragma once
// The options shared by the file-store commands: the configuration database and the keys of
// a file (company, workstation, language). Absent company or workstation mean the shared
// copy (Null).
#include "varizctl/command.h"
#include "varizctl/dbpasswordoption.h"
#include "common/core/variant.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include <memory>
#include <optional>

namespace varizctl {

// The value of "--name value" (or "--name=value") when the option is given.
inline std::optional<QString> TakeOptional(QStringList& args, const QString& name)
{
    for (const QString& a : args)
        if (a == name || a.startsWith(name + u'='))
            return takeOption(args, name);
    return std::nullopt;
}

struct FileStoreOptions
{
    QString db;
    QString dbUser;
    DbPasswordOption dbPassword;
    variz::Variant company = variz::Variant::null();
    variz::Variant workstation = variz::Variant::null();
    int language = 1;

    // Takes the options out of args; false (with a message on err) on a bad value or a
    // password given on the command line.
    bool take(QStringList& args, QTextStream& err)
    {
        if (!dbPassword.take(args, err))
            return false;
        db = takeOption(args, QStringLiteral("--db"), variz::DefaultDatabasePath());
        dbUser = takeOption(args, QStringLiteral("--db-user"));
        if (const auto c = TakeOptional(args, QStringLiteral("--company")))
            company = *c;
        if (const auto w = TakeOptional(args, QStringLiteral("--workstation")))
            workstation = *w;
        const QString l = takeOption(args, QStringLiteral("--language"), QStringLiteral("1"));
        bool ok = false;
        language = l.toInt(&ok);
        if (!ok || language < 1) {
            err << "lingua non valida: " << l << "\n";
            return false;
        }
        return true;
    }

    std::unique_ptr<variz::Connection> connect() const
    {
        auto c = std::make_unique<variz::Connection>(db, dbUser, dbPassword.read());
        c->connect();
        return c;
    }
};

// Options left over that look like options: bad usage.
inline bool HasUnknownOption(const QStringList& args)
{
    for (const QString& a : args)
        if (a.startsWith(QStringLiteral("--")))
            return true;
    return false;
}

} // namespace varizctl
