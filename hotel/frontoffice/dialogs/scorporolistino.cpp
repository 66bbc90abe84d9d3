#include "hotel/frontoffice/dialogs/scorporolistino.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/dialogs/prezzobaseretta.h"

namespace variz {

using uDettaglioRettaShared::TListaTipoPax;
using uDettaglioRettaShared::TRicaviScorporo;

TRicaviScorporo CalcolaScorporoListino(Connection& conn, Transaction* tr, Currency importo, int codListino,
                                       const QString& trattamento, const TListaTipoPax& occupanti)
{
    TRicaviScorporo ricavi;
    const QString tratt = trattamento.trimmed().toUpper();
    static const QStringList trattamenti{QStringLiteral("AP"), QStringLiteral("BB"), QStringLiteral("MP"),
                                         QStringLiteral("PC"), QStringLiteral("PN")};
    if (tratt.isEmpty() || codListino < 0)
        return ricavi;
    // The column name comes from the fixed list above, never from the caller's text.
    if (!trattamenti.contains(tratt)) {
        ricavi.Rooms = importo;
        return ricavi;
    }
    const QString quota = QStringLiteral("QUOTA") + tratt;
    Cursor c(conn,
             QStringLiteral("SELECT cr.TIPOLOGIA, s.%1, ds.TIPOSCORPORI FROM SCORPORI s "
                            "LEFT JOIN DESCLIST ds ON ds.CODICE = s.CODLIS "
                            "LEFT JOIN CENTRIRICAVO cr ON cr.ID = s.IDCENTRORICAVO "
                            "WHERE s.CODLIS = :L AND s.%1 > 0 ORDER BY s.ID")
                 .arg(quota),
             tr);
    c.setParam(QStringLiteral("L"), codListino);
    Currency resto = importo;
    for (c.open(); !c.eof(); c.next()) {
        const QString tipologia = c.field(0).isNull() ? QString() : c.field(0).toString().trimmed();
        const Currency q = c.field(1).toCurrency();
        const bool percentuali = !c.field(2).isNull() && c.field(2).toInt() != 0;
        Currency& parte = tipologia == QLatin1String("ROOMS")   ? ricavi.Rooms
                          : tipologia == QLatin1String("FO&BE") ? ricavi.FoodBeverage
                                                                : ricavi.Other;
        if (percentuali) {
            const Currency quotaParte = PercentoDi(importo, q);
            resto -= quotaParte;
            parte += quotaParte;
            continue;
        }
        for (const auto& occupante : occupanti) {
            const Currency unitaria = occupante.ScontoPerc > Currency() ? q - PercentoDi(q, occupante.ScontoPerc) : q;
            const Currency quotaParte = unitaria * occupante.Quantita;
            resto -= quotaParte;
            parte += quotaParte;
        }
    }
    ricavi.Rooms += resto;
    return ricavi;
}

} // namespace variz
