// free-rooms: the rooms free per room type over a period, as the availability window shows
// them: all real types together, then each type with its rooms, free rooms, allotment rooms
// still held, rooms requested and rooms available. --to is the departure (not occupied);
// without it the period is the one night of --from.
#include "common/core/errors.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/disponibilita.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <QDate>

namespace {

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    const QString da = varizctl::takeOption(args, QStringLiteral("--from"));
    const QString a = varizctl::takeOption(args, QStringLiteral("--to"));
    const QString tipo = varizctl::takeOption(args, QStringLiteral("--type"), QStringLiteral("0"));
    const QDate dal = QDate::fromString(da, Qt::ISODate);
    const QDate al = a.isEmpty() ? dal.addDays(1) : QDate::fromString(a, Qt::ISODate);
    bool tipoOk = false;
    const int codTipo = tipo.toInt(&tipoOk);
    if (!args.isEmpty() || !dal.isValid() || !al.isValid() || !tipoOk || codTipo < 0) {
        ctx.err << "uso: varizctl free-rooms --from AAAA-MM-GG [--to AAAA-MM-GG] [--type TIPO] "
                   "[--db DATABASE_AZIENDA] [--db-user U] [--password-file FILE]\n";
        return varizctl::Usage;
    }
    if (al <= dal) {
        ctx.err << "La data di partenza deve seguire quella di arrivo.\n";
        return varizctl::Usage;
    }
    try {
        const auto connection = database.connect();
        variz::TdmHotel dm(connection.get(), connection.get());
        variz::TDisponibilita disponibilita(dm);
        const auto righe = disponibilita.Riepilogo(variz::ToDateTime(dal), variz::ToDateTime(al), codTipo);
        ctx.out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                       .arg(QStringLiteral("Tipologia"), -20)
                       .arg(QStringLiteral("Sigla"), -5)
                       .arg(QStringLiteral("Totali"), 6)
                       .arg(QStringLiteral("Libere"), 6)
                       .arg(QStringLiteral("Allot."), 6)
                       .arg(QStringLiteral("Rich."), 6)
                       .arg(QStringLiteral("Disp."), 6);
        for (const variz::TRigaDisponibilita& r : righe)
            ctx.out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                           .arg(r.descrizione, -20)
                           .arg(r.sigla, -5)
                           .arg(r.totali, 6)
                           .arg(r.libere, 6)
                           .arg(r.allotment, 6)
                           .arg(r.richieste, 6)
                           .arg(r.disponibili(), 6);
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar freeRooms({QStringLiteral("free-rooms"),
                                     QStringLiteral("free-rooms --from D [--to D]  camere libere per tipologia nel periodo"),
                                     run, variz::DatabaseKind::Azienda});

} // namespace
