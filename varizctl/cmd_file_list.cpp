#include "varizctl/filestoreoptions.h"
#include "common/db/dbfilesystem.h"
#include "varizctl/databaseoption.h"

namespace {

const char* const UsageText =
    "uso: varizctl file-list [--db PERCORSO] [--company AZIENDA | --no-company] "
    "[--workstation POSTAZIONE | --no-workstation] [--kind N[,N...]] [--invert] [MODELLO]\n"
    "  MODELLO, AZIENDA e POSTAZIONE accettano * e ?; righe: azienda|postazione|nome|tipo|lingua";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    // Without an option the column is not filtered; --no-... selects the shared rows.
    variz::Variant company, workstation, pattern;
    bool bad = false;
    if (const auto c = varizctl::takeOptional(args, QStringLiteral("--company")))
        company = *c;
    if (varizctl::takeFlag(args, QStringLiteral("--no-company"))) {
        bad = bad || !company.isUnassigned();
        company = variz::Variant::null();
    }
    if (const auto w = varizctl::takeOptional(args, QStringLiteral("--workstation")))
        workstation = *w;
    if (varizctl::takeFlag(args, QStringLiteral("--no-workstation"))) {
        bad = bad || !workstation.isUnassigned();
        workstation = variz::Variant::null();
    }
    const QString kinds = varizctl::takeOption(args, QStringLiteral("--kind"));
    const bool invert = varizctl::takeFlag(args, QStringLiteral("--invert"));

    bad = bad || args.size() > 1 || varizctl::hasOption(args);
    variz::TDBFileTypes types;
    if (!kinds.isEmpty()) {
        for (const QString& k : kinds.split(u',')) {
            bool ok = false;
            const int n = k.trimmed().toInt(&ok);
            if (!ok || n < 0 || n > variz::TDBFileTypes::MaxKind)
                bad = true;
            else
                types.include(n);
        }
    }
    if (bad) {
        ctx.err << UsageText << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    if (!args.isEmpty())
        pattern = args.first();

    const auto connection = database.connect();
    variz::Connection& conn = *connection;
    variz::TDBFileSystem fs(conn);
    QStringList lines;
    fs.FindDBFiles(pattern, types, company, workstation, &lines, invert);
    for (const QString& l : lines)
        ctx.out << l << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("file-list"),
                               QStringLiteral("file-list [--company A|--no-company] [--workstation P|--no-workstation] "
                                              "[--kind N,...] [--invert] [MODELLO]  elenca i file dell'archivio del database"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
