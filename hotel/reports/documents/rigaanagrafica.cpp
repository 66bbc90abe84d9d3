#include "hotel/reports/documents/rigaanagrafica.h"
#include "common/db/cursor.h"

namespace variz {

TRigaAnagrafica::TRigaAnagrafica(Connection& conn, const QString& tabella, int chiave, const QString& colonnaChiave)
{
    if (chiave < 1)
        return;
    Cursor cur(conn, QStringLiteral("SELECT * FROM %1 WHERE %2 = :K").arg(tabella, colonnaChiave));
    cur.setParam(QStringLiteral("K"), Variant(chiave));
    cur.open();
    if (cur.eof())
        return;
    m_trovata = true;
    for (int i = 0; i < cur.fieldCount(); ++i)
        m_valori.insert(cur.fieldName(i).toUpper(), cur.field(i));
}

QString TRigaAnagrafica::operator[](const QString& colonna) const
{
    const Variant v = valore(colonna);
    if (v.isNullOrUnassigned())
        return {};
    QString s = v.toString();
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

bool TRigaAnagrafica::nullo(const QString& colonna) const { return valore(colonna).isNullOrUnassigned(); }

} // namespace variz
