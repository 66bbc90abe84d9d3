#include "hotel/settings/params/secretreseal.h"
#include "varizctl/resealcommand.h"

namespace {

const char* const Usage =
    "uso: varizctl settings-reseal [--db DATABASE_CONFIGURAZIONE] [--key-file CHIAVE]\n"
    "  riscrive cifrati con la chiave di installazione tutti i segreti ancora memorizzati in chiaro\n"
    "  o in una forma precedente, in una sola transazione";

int run(varizctl::Context& ctx)
{
    return varizctl::RunReseal(ctx, Usage, variz::DatabaseKind::Cfg,
                               [&](variz::Connection& conn, const variz::AesGcmSecretCodec& codec) {
                                   const variz::TResealResult r = variz::ResealSecretSettings(conn, codec);
                                   ctx.out << "segreti cifrati: " << r.sealed << "\n";
                                   for (const QString& row : r.undecodable)
                                       ctx.err << "non decodificabile, lasciato com'è: " << row << "\n";
                                   return r.undecodable.isEmpty() ? varizctl::Ok : varizctl::Failed;
                               });
}

const varizctl::Registrar reg({QStringLiteral("settings-reseal"),
                               QStringLiteral("settings-reseal [--db DB] [--key-file K]  "
                                              "cifra i segreti ancora in forma precedente"),
                               run, variz::DatabaseKind::Cfg});

} // namespace
