#include "varizctl/command.h"
#include "varizctl/settingstore.h"
#include "hotel/settings/params/catalogue.h"

namespace {

const char* const Usage =
    "uso: varizctl setting-get CHIAVE [--level company|workstation] [--workstation POSTAZIONE] "
    "[--company AZIENDA] [--db DATABASE_CONFIGURAZIONE]";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::SettingTarget target;
    if (!target.take(args, ctx.err) || args.size() != 1 || args.first().isEmpty() || args.first().startsWith(u'-')) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const QString key = args.first();
    if (variz::IsSecretSetting(key)) {
        ctx.err << "l'impostazione " << key << " è un segreto: il suo valore non viene mostrato\n";
        return varizctl::Failed;
    }
    try {
        variz::Connection conn;
        const auto store = target.load(conn);
        const variz::TParamList& list =
            target.workstationLevel ? store->Postazione().p_PostazioneParamList : store->p_ListaParametri;
        const std::optional<QString> value = list.Find(key);
        if (!value) {
            ctx.err << "impostazione non presente: " << key << "\n";
            return varizctl::Failed;
        }
        ctx.out << *value << "\n";
        return varizctl::Ok;
    } catch (const std::exception& e) {
        ctx.err << QString::fromUtf8(e.what()) << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("setting-get"),
                               QStringLiteral("setting-get CHIAVE [--level company|workstation] [--workstation W] "
                                              "[--company C] [--db DB]  il valore di un'impostazione"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
