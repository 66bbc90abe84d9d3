#include "varizctl/command.h"
#include "varizctl/settingstore.h"
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <QFileInfo>
#include <cstdio>

namespace {

const char* const Usage =
    "uso: varizctl setting-set CHIAVE VALORE|- [--level company|workstation] [--workstation POSTAZIONE] "
    "[--company AZIENDA] [--db DATABASE_CONFIGURAZIONE] [--key-file CHIAVE]\n"
    "  con \"-\" il valore è letto dalla prima riga dello standard input (per i segreti)";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::SettingTarget target;
    const bool ok = target.take(args, ctx.err);
    const QString keyFile = varizctl::takeOption(args, QStringLiteral("--key-file"));
    if (!ok || args.size() != 2 || args.first().isEmpty() || args.first().startsWith(u'-')) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const QString key = args.at(0);
    QString value = args.at(1);
    if (value == u"-") {
        QTextStream in(stdin);
        // No line at all (an empty or closed input) is no value: writing "" would wipe the
        // setting, a secret included. An empty line is an explicit empty value.
        if (!in.readLineInto(&value)) {
            ctx.err << "setting-set: nessun valore sullo standard input\n";
            return varizctl::Failed;
        }
    }
    try {
        // A secret is stored sealed, never in clear: without the installation key it is refused.
        if (variz::IsSecretSetting(key) && !value.isEmpty()) {
            const QString keyPath = keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile;
            if (!QFileInfo::exists(keyPath)) {
                ctx.err << "l'impostazione " << key << " è un segreto e la chiave di installazione manca: "
                        << keyPath << "\n";
                return varizctl::Failed;
            }
            // Sealed under the key's name as the catalogue writes it: the load opens it that way.
            const variz::TCatalogueEntry* entry = variz::FindStoredSetting(key);
            value = variz::AesGcmSecretCodec::FromKeyFile(keyPath)->Seal(value, entry ? entry->Key() : key);
        }
        variz::Connection conn;
        const auto store = target.load(conn);
        if (target.workstationLevel)
            store->WriteParamPostazione(key, value);
        else
            store->WriteParamAzienda(key, value);
        ctx.out << "impostazione " << key << " scritta\n";
        return varizctl::Ok;
    } catch (const std::exception& e) {
        ctx.err << QString::fromUtf8(e.what()) << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("setting-set"),
                               QStringLiteral("setting-set CHIAVE VALORE|- [--level company|workstation] "
                                              "[--workstation W] [--company C] [--db DB]  scrive un'impostazione"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
