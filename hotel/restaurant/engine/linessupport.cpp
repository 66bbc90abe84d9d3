// Shared pieces of the line operations: row reads, the open-table and open-booking checks,
// list prices and kitchen destinations, the test hooks.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"

namespace variz {

std::vector<QMap<QString, Variant>> TdmRist::righe(const QString& sql, const SqlParamMap& params)
{
    Cursor c(DBAzienda(), sql);
    BindParams(c, params);
    c.open();
    std::vector<QMap<QString, Variant>> out;
    for (; !c.eof(); c.next()) {
        QMap<QString, Variant> r;
        for (int i = 0; i < c.fieldCount(); ++i)
            r.insert(c.fieldName(i).toUpper(), c.field(i));
        out.push_back(std::move(r));
    }
    return out;
}

Variant TdmRist::valore(const QString& sql, const SqlParamMap& params)
{
    return SQLValueConn(DBAzienda(), sql, params, QString());
}

QMap<QString, Variant> TdmRist::riga(const QString& sql, const SqlParamMap& params)
{
    auto all = righe(sql, params);
    return all.empty() ? QMap<QString, Variant>{} : all.front();
}

QMap<QString, Variant> TdmRist::rigaTavolo()
{
    return riga(QStringLiteral("SELECT * FROM TAVOLI WHERE CODICE = :T"), {{"T", FTavoloCorrente}});
}

int TdmRist::listinoTavolo()
{
    const int l =
        rigaTavolo().value("LCORRENTE").isNullOrUnassigned() ? 0 : rigaTavolo().value("LCORRENTE").toInt();
    return l == 0 ? 1 : l;
}

} // namespace variz
