// accounting-export: writes the accounting totals of a year ("contab<YEAR>.csv", or
// "contab<YEAR>a.csv" with --alt) into a folder.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "hotel/frontoffice/operations/exportdaticontabili.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QDir>

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString cartella = varizctl::takeOption(args, QStringLiteral("--folder"), QDir::currentPath());
    const bool alternativi = varizctl::takeFlag(args, QStringLiteral("--alt"));
    bool ok = args.size() == 1;
    const int anno = ok ? args.first().toInt(&ok) : 0;
    if (!ok || anno < 1900 || anno > 9999) {
        ctx.err << "uso: varizctl accounting-export <anno> [--folder CARTELLA] [--alt] [--db DATABASE_AZIENDA] "
                   "[--db-user U] [--password-file FILE]\n"
                << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    try {
        if (!QDir(cartella).exists())
            throw variz::Exception(QStringLiteral("La cartella di export dati non è impostata, controllare la configurazione"));
        const auto conn = database.connect();
        const QString file = QDir(cartella).filePath(variz::NomeFileDatiContabili(anno, alternativi));
        variz::esporta_dati_contabili(*conn, file, anno, variz::TFormatSettings::Italian());
        ctx.out << file << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("accounting-export"),
                               QStringLiteral("accounting-export <anno> [--folder CARTELLA] [--alt]  esporta i dati contabili dell'anno"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
