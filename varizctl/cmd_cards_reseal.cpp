#include "varizctl/command.h"
#include "common/db/connection.h"
#include "hotel/data/cardnumbers.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "varizctl/databasecheck.h"
#include <QFileInfo>

namespace {

const char* const Usage =
    "uso: varizctl cards-reseal [--db DATABASE_AZIENDA] [--key-file CHIAVE]\n"
    "  riscrive cifrati con la chiave di installazione tutti i numeri di carta dei clienti ancora\n"
    "  memorizzati nella forma precedente, in una sola transazione";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    const QString db = varizctl::takeOption(args, QStringLiteral("--db"),
                                            varizctl::DefaultDatabaseOf(variz::DatabaseKind::Azienda));
    const QString keyFile = varizctl::takeOption(args, QStringLiteral("--key-file"));
    if (!args.isEmpty()) {
        ctx.err << Usage << "\n";
        return varizctl::Usage;
    }
    const QString keyPath = keyFile.isEmpty() ? variz::AesGcmSecretCodec::DefaultKeyFilePath() : keyFile;
    // The key is never made here: numbers sealed under a key no workstation has are lost.
    if (!QFileInfo::exists(keyPath)) {
        ctx.err << "chiave di installazione non trovata: " << keyPath << "\n";
        return varizctl::Failed;
    }
    try {
        const auto codec = variz::AesGcmSecretCodec::FromKeyFile(keyPath);
        variz::Connection conn(db);
        varizctl::RequireDatabaseFile(conn);
        conn.connect();
        varizctl::RequireDatabaseKind(conn, variz::DatabaseKind::Azienda);
        const variz::TCardResealResult r = variz::ResealCardNumbers(conn, *codec);
        ctx.out << "numeri di carta cifrati: " << r.sealed << "\n";
        for (int codice : r.undecodable)
            ctx.err << "numero di carta non decodificabile, lasciato com'è: cliente " << codice << "\n";
        return r.undecodable.isEmpty() ? varizctl::Ok : varizctl::Failed;
    } catch (const std::exception& e) {
        ctx.err << QString::fromUtf8(e.what()) << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("cards-reseal"),
                               QStringLiteral("cards-reseal [--db DB] [--key-file K]  "
                                              "cifra i numeri di carta ancora in forma precedente"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
