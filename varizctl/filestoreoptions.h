#pragma once
// The options shared by the file-store commands: the configuration database and the keys of
// a file (company, workstation, language). Absent company or workstation mean the shared
// copy (Null).
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include "common/core/variant.h"
#include <memory>

namespace varizctl {

struct FileStoreOptions
{
    explicit FileStoreOptions(const Context& ctx) : database(ctx) {}

    DatabaseOption database;
    variz::Variant company = variz::Variant::null();
    variz::Variant workstation = variz::Variant::null();
    int language = 1;

    // Takes the options out of args; false (with a message on err) on a bad value or a
    // password given on the command line.
    bool take(QStringList& args, QTextStream& err)
    {
        if (!database.take(args, err))
            return false;
        if (const auto c = takeOptional(args, QStringLiteral("--company")))
            company = *c;
        if (const auto w = takeOptional(args, QStringLiteral("--workstation")))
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

    std::unique_ptr<variz::Connection> connect() const { return database.connect(); }
};

} // namespace varizctl
