#pragma once
// What a receipt needs in a company database made by the updater (a VAT rate, cash, a series
// of receipts from 1), and the rows a written document leaves, as text to compare.
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include <QStringList>

namespace variz::test {

// Returns the id of the series.
inline int AddReceiptSeries(Connection& c)
{
    c.executeImmediate(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, 'IVA 22', 22)"));
    c.executeImmediate(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                                      "VALUES (11, 'Contanti', 'P', ' ', ' ')"));
    c.executeImmediate(QStringLiteral("INSERT INTO SEZIONALI (CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, "
                                      "BLOCCATO, NUMERAZIONECENT) VALUES ('RF', 'RF', 'R', 1, ' ', ' ')"));
    return c.selectValue(QStringLiteral("SELECT MAX(ID) FROM SEZIONALI")).toInt();
}

// Every row of the document tables, every column, in a stable order.
inline QStringList DocumentRows(Connection& c)
{
    QStringList rows;
    for (const char* table : {"MOVFISC", "LINEEFATTURE", "MOVPAG", "SEZIONALI"}) {
        Cursor cur(c, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        for (cur.open(); !cur.eof(); cur.next()) {
            QStringList values;
            for (int i = 0; i < cur.fieldCount(); ++i)
                values << (cur.field(i).isNull() ? QStringLiteral("<null>") : cur.field(i).toString());
            rows << QLatin1String(table) + u':' + values.join(u'|');
        }
    }
    return rows;
}

} // namespace variz::test
