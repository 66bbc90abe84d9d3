// posting-simulate: the charges that the posting would make for one reservation up to its
// departure (the advance bill), one per line; nothing is written.
#include "common/core/formatsettings.h"
#include "common/db/field.h"
#include "common/db/memorydataset.h"
#include "varizctl/postingcommand.h"

namespace {

const char* const kUsage =
    "uso: varizctl posting-simulate PRENOTAZIONE [--date AAAA-MM-GG] [--db DATABASE_AZIENDA] "
    "[--config DATABASE_CONFIGURAZIONE] [--company AZIENDA] [--workstation POSTAZIONE] [--db-user U] "
    "[--password-file FILE]";

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::PostingTarget target(ctx);
    if (!target.take(args, ctx.err))
        return varizctl::Usage;
    bool ok = args.size() == 1 && !varizctl::hasOption(args);
    const int codPre = ok ? args.first().toInt(&ok) : 0;
    if (!ok || codPre <= 0) {
        ctx.err << kUsage << "\n" << varizctl::DbPasswordOption::hint() << "\n";
        return varizctl::Usage;
    }
    variz::MemoryDataSet conto(QStringLiteral("cdsSimulazione"));
    variz::TAddebitaPensione::CampiSimulazione(conto);
    return target.run(
        ctx,
        [&](variz::TdmHotel&, variz::TAddebitaPensione::Opzioni& opz) {
            opz.codPre = codPre;
            opz.simulazione = &conto;
        },
        [&](const variz::TAddebitaPensione::Esito&) {
            const variz::TFormatSettings fs;
            variz::Currency totale;
            for (conto.first(); !conto.eof(); conto.next()) {
                const variz::Currency importo = conto[QStringLiteral("IMPORTO")].value().toCurrency();
                totale += importo;
                ctx.out << variz::FormatDateTime(fs.ShortDateFormat, conto[QStringLiteral("DATA")].value().toDateTime(), fs)
                        << "\t" << conto[QStringLiteral("NOTE")].value().toString() << "\t"
                        << conto[QStringLiteral("QUANT")].value().toString() << "\t" << importo.toString(u',') << "\n";
            }
            ctx.out << "Totale: " << totale.toString(u',') << "\n";
        });
}

const varizctl::Registrar reg({QStringLiteral("posting-simulate"),
                               QStringLiteral("posting-simulate PRENOTAZIONE  gli addebiti che il conto anticipato "
                                              "della prenotazione riceverebbe (nulla è scritto)"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
