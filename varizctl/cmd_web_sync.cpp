// web-sync: one exchange with the web booking service as the settings of the workstation
// give it (WBV_Server, WBV_Utente, WBV_Password, WBV_Id, WBV_Listino, WBV_Colore, the footers,
// the company's WBV_Trattamenti): every pending booking is imported as a new client's
// reservation, then the hotel's data are published. --service names the service's database
// (its alias on WBV_Server, or a file when WBV_Server is empty).
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/frontoffice/web/bkwimportazione.h"
#include "hotel/frontoffice/web/dmweb.h"
#include "hotel/frontoffice/web/esportawebvane.h"
#include "hotel/frontoffice/web/importawebvane.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include "hotel/settings/params/secretreseal.h"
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
    settings.db = varizctl::takeOption(args, QStringLiteral("--config"), varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    settings.company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    settings.workstation = variz::NomePostazione();
    const QString servizio = varizctl::takeOption(args, QStringLiteral("--service"), QStringLiteral("webvane"));
    if (!args.isEmpty()) {
        ctx.err << "uso: varizctl web-sync [--service DATABASE_SERVIZIO] [--db DATABASE_AZIENDA] [--config "
                   "DATABASE_CONFIGURAZIONE] [--company AZIENDA]\n";
        return varizctl::Usage;
    }
    try {
        variz::Connection cfg;
        const auto store = settings.load(cfg);
        // The WBV_ keys are the workstation's; WBV_Trattamenti and the board names the company's.
        const variz::TPostazione& postazione = store->Postazione();
        auto testo = [&](const char* chiave) { return postazione.GetStringParam(QString::fromLatin1(chiave), QString()); };
        variz::TImpostazioniWeb imp;
        imp.server = testo("WBV_Server");
        imp.database = servizio;
        imp.utente = testo("WBV_Utente");
        imp.password = variz::ClearSettingValue(QStringLiteral("WBV_Password"), true, testo("WBV_Password"));
        imp.hotel = postazione.GetIntParam(QStringLiteral("WBV_Id"), 0);
        const auto conn = database.connect();
        variz::TPubblicazioneWeb pub;
        pub.trattamenti = variz::TrattamentiDaImpostazione(store->GetStringParam(QStringLiteral("WBV_Trattamenti"), QString()));
        pub.tipiCamera = variz::TipiCameraPubblicati(*conn);
        pub.listino = postazione.GetIntParam(QStringLiteral("WBV_Listino"), 0);
        pub.colore = postazione.GetIntParam(QStringLiteral("WBV_Colore"), 0xFF0000);
        for (int i = 0; i < 5; ++i) {
            pub.footer[i] = postazione.GetStringParam(QStringLiteral("WBV_Footer%1").arg(i + 1), QString());
            pub.descrizioniTrattamenti[i] = store->GetStringParam(
                QStringLiteral("H_Trattamenti") + variz::TParametriAzienda::GetPrefixTrattamenti(i + 1), QString());
        }
        variz::TdmWeb web(imp);
        variz::TBkwSelezioneAutomatica tutte;
        const variz::TImportazioneWeb esito = variz::esporta_webvane(web, *conn, pub, tutte);
        ctx.out << "Prenotazioni web importate: " << esito.importate.size() << "\n";
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("web-sync"),
                               QStringLiteral("web-sync [--service DATABASE]  importa le prenotazioni web e pubblica i dati"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
