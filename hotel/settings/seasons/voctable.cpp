#include "hotel/settings/seasons/voctable.h"

#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"

namespace variz {

QList<IRevenueSplitSource::Voce> TVocTable::Voci()
{
    QList<Voce> out;
    std::unique_ptr<Cursor> c = CreateCursorConn(
        *m_conn, QStringLiteral("SELECT CODICE, RIPPC, RIPMP, RIPBB, RIPPN, RIPAP FROM VOC ORDER BY CODICE"));
    while (!c->eof()) {
        Voce v;
        v.codice = c->field(0).toInt();
        for (int i = 0; i < 5; ++i) {
            const Variant r = c->field(1 + i);
            v.rip[size_t(i)] = r.isNullOrUnassigned() ? 0.0 : r.toDouble();
        }
        out.append(v);
        c->next();
    }
    return out;
}

} // namespace variz
