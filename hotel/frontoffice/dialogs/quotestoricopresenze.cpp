#include "hotel/frontoffice/dialogs/quotestoricopresenze.h"
#include "common/core/clock.h"
#include "common/db/cursor.h"
#include <QDate>
#include <cmath>

namespace variz {

TStoricoPresenze::TStoricoPresenze(Connection& azienda, int codCli, int codAg)
    : m_codCli(codCli), m_codAg(codAg)
{
    QString condizione;
    if (codCli > 0)
        condizione = QStringLiteral("WHERE D.CODCLI = :CODICE");
    else if (codAg > 0)
        condizione = QStringLiteral("WHERE D.IDAGENZIA = :CODICE");
    Cursor c(azienda,
             QStringList{QStringLiteral("SELECT D.ARRIVO, D.PARTENZA, D.CAMERA, D.PAX, D.RETTA, D.TRATT, "
                                        "TRIM(D1.COGNOME) || ' ' || TRIM(D1.NOME) AS CLIENTE"),
                         QStringLiteral("FROM STOPRES D INNER JOIN CLIENTI D1 ON D.CODCLI = D1.CODICE"),
                         condizione, QStringLiteral("ORDER BY D.ARRIVO DESC")}
                 .join(u'\n'));
    if (!condizione.isEmpty())
        c.setParam(QStringLiteral("CODICE"), codCli > 0 ? codCli : codAg);
    for (c.open(); !c.eof(); c.next()) {
        const auto data = [&](int i) {
            return c.field(i).isNullOrUnassigned() ? TDateTime(0) : c.field(i).toDateTime();
        };
        m_soggiorni.push_back({data(0), data(1), c.field(2).isNull() ? 0 : c.field(2).toInt(),
                               c.field(3).isNull() ? 0 : c.field(3).toInt(),
                               c.field(4).isNull() ? Currency() : c.field(4).toCurrency(),
                               c.field(5).toString(), c.field(6).toString()});
    }
}

int TStoricoPresenze::PresenzeAnno(int anno) const
{
    int notti = 0;
    for (const Soggiorno& s : m_soggiorni) {
        if (s.Arrivo == 0 || s.Partenza == 0)
            continue;
        const QDate arrivo = ToQDate(s.Arrivo), partenza = ToQDate(s.Partenza);
        if (arrivo.year() != anno && partenza.year() != anno)
            continue;
        for (QDate d = arrivo; d < partenza; d = d.addDays(1))
            if (d.year() == anno)
                ++notti;
    }
    return notti;
}

int TStoricoPresenze::PresenzeUltimoAnno() const
{
    return PresenzeAnno(ProgramClock::now().date().year());
}

} // namespace variz
