#include "hotel/settings/company/azienda.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"

namespace variz {

void TAzienda::Export_contab(const QString& s)
{
    if (!m_settings.export_contab)
        return;
    ExecSQLConn(companyConnection(), QStringLiteral("INSERT INTO EXPCONT(ESPORTATO, RECORD) VALUES (' ', :REC)"),
                {{QStringLiteral("REC"), s}}, -1);
}

void TAzienda::Cancdoc_contab(const QString& tipodoc, int numdoc)
{
    if (!m_settings.export_contab)
        return;
    Connection& conn = companyConnection();
    const QString number = QString::number(numdoc);
    Variant found;
    {
        Cursor cur(conn, QStringLiteral("SELECT CODICE, RECORD FROM EXPCONT"));
        for (cur.open(); !cur.eof(); cur.next()) {
            QString rest = cur.field(1).toString();
            if (rest.isEmpty() || rest.at(0) != u'2')
                continue;
            QString fields[4];
            for (QString& f : fields) {
                const qsizetype sep = rest.indexOf(u'~');
                if (sep < 0) {
                    f.clear(); // no separator left: an empty field, the rest unchanged
                } else {
                    f = rest.left(sep);
                    rest = rest.mid(sep + 1);
                }
            }
            if (fields[2] == number && fields[3] == tipodoc) {
                found = cur.field(0);
                break;
            }
        }
        cur.close();
    }
    if (!found.isNullOrUnassigned())
        ExecSQLConn(conn, QStringLiteral("DELETE FROM EXPCONT WHERE CODICE = :CODICE"),
                    {{QStringLiteral("CODICE"), found}}, -1);
}

} // namespace variz
