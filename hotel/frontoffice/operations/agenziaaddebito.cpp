#include "hotel/frontoffice/operations/agenziaaddebito.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"

namespace variz {

bool check_voce_fullcredit(Connection& conn, int codLis, int codVoce, Transaction* transaction)
{
    if (codVoce == 1)
        return true;
    // The column name is built from a whole number; the list is bound.
    Cursor cur(conn, QStringLiteral("SELECT FULLCREDIT%1 FROM DESCLIST WHERE CODICE = :CODLIS").arg(codVoce),
               transaction);
    cur.setParam(QStringLiteral("CODLIS"), codLis);
    cur.open();
    const bool full = !cur.eof() && cur.field(0).toString().trimmed() == u"S";
    cur.close();
    return full;
}

int get_codag_addebito(Connection& conn, int tipoCredito, int codLis, int codVoce, int codAg,
                       Transaction* transaction)
{
    if (codAg == 0)
        return 0;
    switch (tipoCredito) {
    case tcMezzo:
        return check_voce_fullcredit(conn, codLis, codVoce, transaction) ? codAg : 0;
    case tcPieno:
        return codAg;
    default:
        return 0;
    }
}

} // namespace variz
