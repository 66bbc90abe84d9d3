#include "hotel/data/cardnumbers.h"
#include "varizctl/resealcommand.h"

namespace {

const char* const Usage =
    "uso: varizctl cards-reseal [--db DATABASE_AZIENDA] [--key-file CHIAVE]\n"
    "  riscrive cifrati con la chiave di installazione tutti i numeri di carta dei clienti ancora\n"
    "  memorizzati nella forma precedente, in una sola transazione";

int run(varizctl::Context& ctx)
{
    return varizctl::RunReseal(ctx, Usage, variz::DatabaseKind::Azienda,
                               [&](variz::Connection& conn, const variz::AesGcmSecretCodec& codec) {
                                   const variz::TCardResealResult r = variz::ResealCardNumbers(conn, codec);
                                   ctx.out << "numeri di carta cifrati: " << r.sealed << "\n";
                                   for (int codice : r.undecodable)
                                       ctx.err
                                           << "numero di carta non decodificabile, lasciato com'è: cliente "
                                           << codice << "\n";
                                   return r.undecodable.isEmpty() ? varizctl::Ok : varizctl::Failed;
                               });
}

const varizctl::Registrar reg({QStringLiteral("cards-reseal"),
                               QStringLiteral("cards-reseal [--db DB] [--key-file K]  "
                                              "cifra i numeri di carta ancora in forma precedente"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
