// locks-list: the record locks of LOCKS, with whether the session that holds each is alive.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "hotel/settings/params/lockowner.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

int run(varizctl::Context& ctx)
{
    varizctl::DatabaseOption database(ctx);
    if (!database.takeOnly(ctx.args, ctx.err, "locks-list"))
        return varizctl::Usage;
    try {
        const auto connection = database.connect();
        variz::Connection& conn = *connection;
        variz::Cursor cur(conn, QStringLiteral("SELECT TIPO, RIF1, RIF2, POSTAZIONE, TS_INSERT, ID_SESSIONE FROM LOCKS "
                                               "ORDER BY TIPO, RIF1, RIF2"));
        for (cur.open(); !cur.eof(); cur.next()) {
            const variz::Variant session = cur.field(5);
            QString state = QStringLiteral("senza-sessione");
            if (!session.isNull())
                state = variz::IsSessionAlive(conn, session.toInt64()) ? QStringLiteral("attiva")
                                                                       : QStringLiteral("terminata");
            const variz::Variant ts = cur.field(4);
            ctx.out << cur.field(0).toInt() << "/" << cur.field(1).toInt() << "/" << cur.field(2).toInt()
                    << "\t" << cur.field(3).toString() << "\t"
                    << (ts.isNull() ? QString() : variz::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), ts.toDateTime(),
                                                                        variz::TFormatSettings::Italian()))
                    << "\t" << (session.isNull() ? QString() : session.toString()) << "\t" << state << "\n";
        }
        return varizctl::Ok;
    } catch (const variz::Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar reg({QStringLiteral("locks-list"),
                               QStringLiteral("locks-list  blocchi dei record (tipo/rif1/rif2, postazione, ora, sessione, stato)"),
                               run, variz::DatabaseKind::Azienda});

} // namespace
