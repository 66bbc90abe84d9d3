#include "common/log/userlogquery.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"

namespace variz {

std::vector<UserLogRow> UserLogQuery::run(Connection& connection) const
{
    QString where;
    SqlParamMap params;
    if (azienda) {
        where += QStringLiteral(" AND (AZIENDA = :AZIENDA)");
        params.insert(QStringLiteral("AZIENDA"), *azienda);
    }
    if (tipo) {
        where += QStringLiteral(" AND (TIPO = :TIPO)");
        params.insert(QStringLiteral("TIPO"), *tipo);
    }
    if (utente) {
        where += QStringLiteral(" AND (UPPER(UTENTE) = UPPER(CAST(:UTENTE AS VARCHAR(8191))))");
        params.insert(QStringLiteral("UTENTE"), *utente);
    }
    if (from) {
        where += QStringLiteral(" AND (DATAORA >= :DAL)");
        params.insert(QStringLiteral("DAL"), Variant::fromDateTime(*from));
    }
    if (to) {
        where += QStringLiteral(" AND (DATAORA <= :AL)");
        params.insert(QStringLiteral("AL"), Variant::fromDateTime(*to));
    }
    Cursor cursor(connection,
                  QStringLiteral("SELECT AZIENDA, UTENTE, DESCRIZIONE, TIPO, DATAORA, CODICEPRENOTAZ "
                                 "FROM TBLOG WHERE (1 = 1)")
                      + where + QStringLiteral(" ORDER BY DATAORA, AZIENDA, TIPO"));
    BindParams(cursor, params);
    cursor.open();
    std::vector<UserLogRow> rows;
    for (; !cursor.eof(); cursor.next()) {
        UserLogRow r;
        r.azienda = cursor.field(0).toString();
        r.utente = cursor.field(1).toString();
        r.descrizione = cursor.field(2).toString();
        const Variant kind = cursor.field(3);
        r.tipo = kind.isNullOrUnassigned() ? 0 : kind.toInt();
        r.dataOra = cursor.field(4);
        r.prenotazione = cursor.field(5);
        rows.push_back(std::move(r));
    }
    cursor.close();
    return rows;
}

} // namespace variz
