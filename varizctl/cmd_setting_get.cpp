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
        if (const std::optional<QString> value = list.Find(key)) {
            ctx.out << *value << "\n";
            return varizctl::Ok;
        }
        // Not stored: the program works with the key's default, so that is the answer.
        const variz::TCatalogueEntry* entry = variz::FindCatalogueEntry(
            key, target.workstationLevel ? variz::TCatLevel::Workstation : variz::TCatLevel::Company);
        std::optional<QString> shown;
        if (entry && !entry->Default().startsWith(u'=')) {
            // Stored booleans read "si"/"no"; the catalogue writes their defaults as true/false.
            shown = entry->type == variz::TCatType::Bool
                        ? (entry->Default() == u"true" ? QStringLiteral("si") : QStringLiteral("no"))
                        : entry->Default();
        } else {
            shown = variz::TParametriAzienda::LookSettingDefault(key);
        }
        if (!shown) {
            ctx.err << "impostazione non presente: " << key << "\n";
            return varizctl::Failed;
        }
        ctx.err << "impostazione non presente, valore predefinito\n";
        ctx.out << *shown << "\n";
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
