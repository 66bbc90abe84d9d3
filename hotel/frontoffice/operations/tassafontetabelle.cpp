#include "hotel/frontoffice/operations/tassafontetabelle.h"
#include "hotel/frontoffice/operations/postingvalori.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"

namespace variz {

TRigaRettaTassa TTassaFonteTabelle::RigaRetta(int idDettPren)
{
    TRigaRettaTassa riga;
    {
        Cursor cur(m_conn, QStringLiteral("SELECT TRATT, PACCHETTO, RETTA FROM DETTPREN WHERE ID = :ID"), m_transaction);
        cur.setParam(QStringLiteral("ID"), idDettPren);
        cur.open();
        if (cur.eof())
            return riga;
        riga.tratt = cur.field(0).toString().trimmed();
        riga.pacchetto = cur.field(1).toString().trimmed();
        riga.retta = currencyOrZero(cur.field(2));
    }
    Cursor cur(m_conn, QStringLiteral(
        "SELECT D.IDTIPOPAX, D.QUANTITA, D.PREZZO, T.ESCLUDITASSASOGGIORNO, T.IMPORTOTASSA, T.TASSAPERIODICA\n"
        "FROM DETTPAXRETTA D LEFT JOIN TIPIPAX T ON T.ID = D.IDTIPOPAX\n"
        "WHERE D.IDDETTPREN = :ID ORDER BY D.ID"), m_transaction);
    cur.setParam(QStringLiteral("ID"), idDettPren);
    for (cur.open(); !cur.eof(); cur.next()) {
        TLineaOccupanti linea;
        linea.idTipoPax = intOrZero(cur.field(0));
        linea.quantita = intOrZero(cur.field(1));
        linea.prezzo = currencyOrZero(cur.field(2));
        linea.esente = cur.field(3).toString().trimmed() == u"S";
        linea.importoTassa = currencyOrZero(cur.field(4));
        linea.tassaPeriodica = cur.field(5).toString().trimmed() == u"S";
        riga.linee.append(linea);
    }
    return riga;
}

Currency TTassaFonteTabelle::ImportoPeriodico(int idTipoPax, TDateTime giorno)
{
    Cursor cur(m_conn, QStringLiteral(
        "SELECT FIRST 1 IMPORTO FROM PERIODITASSA\n"
        "WHERE IDTIPIPAX = :TIPO AND CAST(:GIORNO AS DATE) BETWEEN VALIDO_DAL AND VALIDO_AL ORDER BY VALIDO_DAL"),
               m_transaction);
    cur.setParam(QStringLiteral("TIPO"), idTipoPax);
    cur.setParam(QStringLiteral("GIORNO"), Variant::fromDateTime(giorno));
    cur.open();
    return cur.eof() ? Currency() : currencyOrZero(cur.field(0));
}

} // namespace variz
