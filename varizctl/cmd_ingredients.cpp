// ingredients DISH:QTY...: the stock articles the dishes need for that many portions, one
// line per article (code, description, unit, quantity, purchase cost), sorted by code.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "hotel/restaurant/dmrist.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    std::vector<int> piatti, porzioni;
    bool ok = !args.isEmpty() && !varizctl::hasOption(args);
    for (const QString& a : args) {
        bool okPiatto = false, okPorzioni = false;
        const int piatto = a.section(u':', 0, 0).toInt(&okPiatto);
        const int quante = a.section(u':', 1).toInt(&okPorzioni);
        ok = ok && a.count(u':') == 1 && okPiatto && okPorzioni && quante >= 0;
        piatti.push_back(piatto);
        porzioni.push_back(quante);
    }
    if (!ok) {
        ctx.err << "uso: varizctl ingredients PIATTO:PORZIONI... [--db DATABASE]\n";
        return varizctl::Usage;
    }
    try {
        const auto conn = database.connect();
        variz::TdmRist rist(conn.get(), conn.get());
        const auto& fs = variz::TFormatSettings::Italian();
        for (const auto& r : rist.crea_tabella_fabbisogno(piatti, porzioni))
            ctx.out << r.CODICE << "\t" << r.DESCRIZIONE << "\t" << r.UNMIS << "\t"
                    << variz::FloatToStr(r.QUANT, fs) << "\t" << variz::CurrToStr(r.COSTO, fs) << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar
    reg({QStringLiteral("ingredients"),
         QStringLiteral("ingredients PIATTO:PORZIONI...  fabbisogno di articoli di magazzino dei piatti"),
         run, variz::DatabaseKind::Azienda});

} // namespace
