#include "hotel/settings/params/destinazione.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"

namespace variz {

TDestinazione::TDestinazione(Connection& ibConn, Transaction* transaction)
{
    Cursor c(ibConn, QStringLiteral("SELECT CODICE, DESCRIZIONE FROM DESTINAZIONI ORDER BY CODICE"), transaction);
    c.open();
    for (; !c.eof(); c.next())
        p_ListDestinazioni.append(c.field(0).toString() + u'=' + c.field(1).toString());
}

QString TDestinazione::GetDescFromId(int id) const
{
    const QString code = QString::number(id);
    for (const QString& line : p_ListDestinazioni) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(code, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

int TDestinazione::GetIdFromDesc(const QString& desc) const
{
    for (const QString& line : p_ListDestinazioni) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.mid(eq + 1) == desc) {
            bool ok = false;
            const int id = line.left(eq).toInt(&ok);
            if (ok)
                return id;
        }
    }
    throw Exception(QStringLiteral("Destinazione \"%1\" sconosciuta!").arg(desc));
}

} // namespace variz
