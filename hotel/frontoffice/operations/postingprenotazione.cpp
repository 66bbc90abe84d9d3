#include "hotel/frontoffice/operations/postingprenotazione.h"
#include "hotel/frontoffice/operations/postingvalori.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"

namespace variz {

bool TPostingPrenotazione::carica(Connection& conn, Transaction* transaction, int codPre)
{
    Cursor cur(conn, QStringLiteral(
        "SELECT CODICE, ARRIVO, PARTENZA, AGENZIA, TIPOCREDITO, TIPOCREDITOTASSA, ESCLUDITASSASOGGIORNO,\n"
        "  LISTINO, IDCANALEVENDITA, IDSEGMERCATO, CONTOSTAMPATO, STATOCONTO, TIPODOC, CODCLI\n"
        "FROM PRENOTAZ WHERE CODICE = :CODICE"), transaction);
    cur.setParam(QStringLiteral("CODICE"), codPre);
    cur.open();
    if (cur.eof())
        return false;
    codice = intOrZero(cur.field(0));
    arrivo = cur.field(1).toDateTime();
    partenza = cur.field(2).toDateTime();
    haAgenzia = !cur.isNull(3);
    agenzia = intOrZero(cur.field(3));
    tipoCredito = intOrZero(cur.field(4));
    tipoCreditoTassa = intOrZero(cur.field(5));
    escludiTassa = cur.field(6).toString().trimmed() == u"S";
    listino = intOrZero(cur.field(7));
    canaleVendita = intOrZero(cur.field(8));
    segmentoMercato = intOrZero(cur.field(9));
    contoChiuso = cur.field(10).toString().trimmed() == u"S" || intOrZero(cur.field(11)) == 1;
    tipoDoc = cur.field(12).toString().trimmed();
    codCli = intOrZero(cur.field(13));
    return true;
}

} // namespace variz
