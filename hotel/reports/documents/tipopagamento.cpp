#include "hotel/reports/documents/tipopagamento.h"
#include "common/db/cursor.h"
#include "common/db/connection.h"

namespace variz {

TTipoPagamento::TTipoPagamento(int id, const QString& descrizione, const QString& tipo, int idCCr, int giorniScadenza,
                               bool scadenzaFineMese, TNaturaPagamento natura, const QString& modalitaPagamento,
                               bool attivaPOS)
    : FId(id), FDescrizione(descrizione), FTipo(tipo.left(1)), FIdCCr(idCCr), FGiorniScadenza(giorniScadenza),
      FScadenzaFineMese(scadenzaFineMese), FNaturaPagamento(natura), FModalitaPagamento(modalitaPagamento),
      FAttivaPOS(attivaPOS)
{
}

TTipiPagamento CaricaTipiPagamento(Connection& conn, const std::vector<int>& esclusi)
{
    Cursor cur(conn, QStringLiteral("SELECT ID, DESCRIZIONE, TIPO, CCR, GIORNISCADENZA, SCADENZAFINEMESE, NATURA, "
                                    "MODALITAPAGAMENTO, ATTIVAPOS FROM TIPIPAGAMENTO "
                                    "WHERE NOT ID IN (:E1, :E2, :E3, :E4) ORDER BY DESCRIZIONE"));
    for (int i = 0; i < 4; ++i)
        cur.setParam(QStringLiteral("E%1").arg(i + 1), Variant(i < int(esclusi.size()) ? esclusi[size_t(i)] : -1));
    TTipiPagamento tipi;
    auto intero = [](const Variant& v) { return v.isNullOrUnassigned() ? -1 : v.toInt(); };
    for (cur.open(); !cur.eof(); cur.next()) {
        const int natura = cur.field(6).isNullOrUnassigned() ? 0 : cur.field(6).toInt();
        tipi.push_back(std::make_unique<TTipoPagamento>(
            cur.field(0).toInt(), cur.field(1).toString(), cur.field(2).toString(), intero(cur.field(3)),
            intero(cur.field(4)), cur.field(5).toString() == u"S",
            natura == 1 ? npContanti : (natura == 2 ? npCartaDiCredito : npAltro),
            cur.field(7).isNullOrUnassigned() ? QString() : cur.field(7).toString().trimmed(),
            cur.field(8).toString() == u"S"));
    }
    return tipi;
}

} // namespace variz
