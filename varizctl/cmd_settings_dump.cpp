#include "varizctl/command.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/settings/params/nomepostazione.h"
#include "varizctl/programsettings.h"
#include "hotel/settings/params/parametridump.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "varizctl/databasecheck.h"
#include <QFileInfo>

namespace {

const char* const Usage =
    "uso: varizctl settings-dump [--db DATABASE_CONFIGURAZIONE] [--company AZIENDA] "
    "[--workstation POSTAZIONE] [--edition Rezu|Orlevo|Variz|Dirodo|Beach] [--user UTENTE] "
    "[--key-file CHIAVE]";

int prgVersionOf(const QString& edition)
{
    if (edition == u"Variz") return 1;
    if (edition == u"Orlevo") return 2;
    if (edition == u"Rezu") return 3;
    if (edition == u"Dirodo") return 4;
    if (edition == u"Beach") return 5;
    return 0;
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString db =
        varizctl::takeOption(args, QStringLiteral("--db"), varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    const QString company = varizctl::takeOption(args, QStringLiteral("--company"), QStringLiteral("AZIENDA"));
    const QString workstation = varizctl::takeOption(args, QStringLiteral("--workstation"), variz::NomePostazione());
    const QString edition = varizctl::takeOption(args, QStringLiteral("--edition"), QStringLiteral("Rezu"));
    const QString user = varizctl::takeOption(args, QStringLiteral("--user"));
    const QString keyFile = varizctl::takeOption(args, QStringLiteral("--key-file"));
    if (!args.isEmpty() || prgVersionOf(edition) == 0) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    try {
        variz::Connection conn(db);
        varizctl::RequireDatabaseFile(conn);
        conn.connect();
        varizctl::RequireDatabaseKind(conn, variz::DatabaseKind::Cfg);
        // Sealed secrets are opened only to be hidden again: without a key they read as empty.
        const QString keyPath = keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile;
        if (QFileInfo::exists(keyPath))
            variz::SetProgramSecretCodec(variz::AesGcmSecretCodec::FromKeyFile(keyPath));
        else
            // Said, so that a stored secret shown as "" is not taken for an unset one.
            ctx.err << "chiave di installazione non trovata (" << keyPath
                    << "): i segreti cifrati risultano vuoti\n";
        varizctl::ProgramSettingsOptions so;
        so.company = company;
        so.workstation = workstation;
        so.applicationName = edition;
        so.prgVersion = prgVersionOf(edition);
        so.user = user;
        varizctl::ProgramSettings settings(conn, so);
        ctx.out << variz::DumpParametriJson(settings.parametri());
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    } catch (const std::exception& e) {
        ctx.err << e.what() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("settings-dump"),
                               QStringLiteral("settings-dump [--db DB] [--company C] [--workstation W]  "
                                              "le impostazioni caricate in JSON (segreti nascosti)"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
