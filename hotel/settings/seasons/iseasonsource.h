#pragma once
// ISeasonSource: what the seasons of a price list read of the hotel data module: the rows of
// the current price list in the classic tables (LISTINI, LISTSUPP, LISTRID), the rows of
// the product layout as the caller filtered them (LIST_PRODOTTI or PACCHETTI_PREZZI, in
// DATAINIZIO, DATAFINE order), the reductions and room-type prices of a product row, and a
// product's price kind. The hotel data module implements it; TSeasonTables reads the
// tables directly. Null dates and amounts read as 0.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QList>
#include <QString>
#include <array>

namespace variz {

class ISeasonSource
{
public:
    struct ListinoRow
    {
        TDateTime dal = 0, al = 0;
        Currency tpc, tmp, tbb, tpn;
        std::array<Currency, 8> ap{};
        QString pacchetto;
    };
    struct SupplementoRow
    {
        TDateTime dal = 0, al = 0;
        int idSup = 0;
        Currency imp, perc;
    };
    struct RiduzioneRow
    {
        TDateTime dal = 0, al = 0;
        int idTipoPax = 0;
        Currency imp, perc;
    };
    struct ListProdottoRow
    {
        int id = 0, codlis = 0, idProdotto = 0;
        TDateTime dataInizio = 0, dataFine = 0;
        Currency prezzoPaxBase;
        std::array<QString, 7> flag; // Monday to Sunday
    };
    struct ListRiduzioneRow
    {
        int idTipoPax = 0;
        Currency scontoImporto;
        double scontoPercentuale = 0;
    };
    struct ListTipoCamRow
    {
        int idTipoCam = 0;
        Currency prezzo;
    };
    struct PacchettoPrezzoRow
    {
        int id = 0;
        TDateTime dataInizio = 0, dataFine = 0;
    };

    virtual ~ISeasonSource() = default;
    // The current price list's rows, in table order.
    virtual QList<ListinoRow> Listini() = 0;
    virtual QList<SupplementoRow> Supplementi() = 0;
    virtual QList<RiduzioneRow> Riduzioni() = 0;
    // The product layout as filtered by the caller.
    virtual QList<ListProdottoRow> ListProdotti() = 0;
    virtual QList<PacchettoPrezzoRow> PacchettiPrezzi() = 0;
    // LIST_RIDUZIONI / LIST_TIPOCAM rows of the product row, in table order.
    virtual QList<ListRiduzioneRow> ListRiduzioni(int codlis, int idListProdotto) = 0;
    virtual QList<ListTipoCamRow> ListTipoCam(int codlis, int idListProdotto) = 0;
    // PRODOTTI.TIPOPREZZO of the product: unassigned without row, null when not set.
    virtual Variant TipoPrezzo(int idProdotto) = 0;
};

} // namespace variz
