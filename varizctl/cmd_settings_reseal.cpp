#include "varizctl/command.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/params/secretreseal.h"
#include "varizctl/databasecheck.h"
#include <QFileInfo>

namespace {

const char* const Usage =
    "uso: varizctl settings-reseal [--db DATABASE_CONFIGURAZIONE] [--key-file CHIAVE]\n"
    "  riscrive cifrati con la chiave di installazione tutti i segreti ancora memorizzati in chiaro\n"
    "  o in una forma precedente, in una sola transazione";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString db =
        varizctl::takeOption(args, QStringLiteral("--db"), varizctl::DefaultDatabaseOf(variz::DatabaseKind::Cfg));
    const QString keyFile = varizctl::takeOption(args, QStringLiteral("--key-file"));
    if (!args.isEmpty()) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const QString keyPath = keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile;
    // The key is never made here: values sealed under a key no workstation has are lost.
    if (!QFileInfo::exists(keyPath)) {
        ctx.err << "chiave di installazione non trovata: " << keyPath << "\n";
        return varizctl::Failed;
    }
    try {
        const auto codec = variz::AesGcmSecretCodec::FromKeyFile(keyPath);
        variz::Connection conn(db);
        varizctl::RequireDatabaseFile(conn);
        conn.connect();
        varizctl::RequireDatabaseKind(conn, variz::DatabaseKind::Cfg);
        const variz::TResealResult r = variz::ResealSecretSettings(conn, *codec);
        ctx.out << "segreti cifrati: " << r.sealed << "\n";
        for (const QString& row : r.undecodable)
            ctx.err << "non decodificabile, lasciato com'è: " << row << "\n";
        return r.undecodable.isEmpty() ? varizctl::Ok : varizctl::Failed;
    } catch (const std::exception& e) {
        ctx.err << QString::fromUtf8(e.what()) << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("settings-reseal"),
                               QStringLiteral("settings-reseal [--db DB] [--key-file K]  "
                                              "cifra i segreti ancora in forma precedente"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
