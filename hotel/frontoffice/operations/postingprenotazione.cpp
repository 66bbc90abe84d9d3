#include "hotel/frontoffice/operations/postingprenotazione.h"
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
    codice = cur.field(0).toInt();
    arrivo = cur.field(1).toDateTime();
    partenza = cur.field(2).toDateTime();
    haAgenzia = !cur.isNull(3);
    agenzia = cur.field(3).toInt();
    tipoCredito = cur.field(4).toInt();
    tipoCreditoTassa = cur.field(5).toInt();
    escludiTassa = cur.field(6).toString().trimmed() == u"S";
    listino = cur.field(7).toInt();
    canaleVendita = cur.field(8).toInt();
    segmentoMercato = cur.field(9).toInt();
    contoChiuso = cur.field(10).toString().trimmed() == u"S" || cur.field(11).toInt() == 1;
    tipoDoc = cur.field(12).toString().trimmed();
    codCli = cur.field(13).toInt();
    return true;
}

} // namespace variz
