// cards-align: recomputes the residual of every credit and prepaid card from its movements,
// in one transaction, and lists old and new residuals in "AllineamentoCard.txt" in the
// company's customers' documents folder.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include "hotel/restaurant/dmrist.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include "varizctl/settingstore.h"

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    varizctl::SettingTarget settings;
    settings.db = varizctl::takeOption(args, QStringLiteral("--config"),
                                       varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    settings.company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    settings.workstation = variz::NomePostazione();
    if (!args.isEmpty()) {
        ctx.err << "uso: varizctl cards-align [--db DATABASE] [--config DATABASE_CONFIGURAZIONE] [--company "
                   "AZIENDA]\n";
        return varizctl::Usage;
    }
    try {
        variz::Connection cfg;
        const auto store = settings.load(cfg);
        variz::SetParametriAzienda(store.get());
        const auto conn = database.connect();
        variz::TdmRist rist(conn.get(), conn.get());
        conn->defaultTransaction().start();
        QString file;
        try {
            file = rist.allineamentoResiduoCard();
            conn->defaultTransaction().commit();
        } catch (...) {
            conn->defaultTransaction().rollback();
            throw;
        }
        variz::SetParametriAzienda(nullptr);
        if (file.isEmpty())
            ctx.out << "nessuna tessera da allineare\n";
        else
            ctx.out << file << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        variz::SetParametriAzienda(nullptr);
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar
    reg({QStringLiteral("cards-align"),
         QStringLiteral("cards-align  ricalcola i residui delle tessere dai loro movimenti"), run,
         variz::DatabaseKind::Azienda});

} // namespace
