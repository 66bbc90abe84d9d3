#pragma once
// IPriceListSource: the seasons of a current price list (with the caller's product and
// package filters) and the headings' revenue split as one object, for the code below the
// hotel data module that prices stays. Start-up registers the hotel data module as its maker;
// without a registration the tables are read directly (TSeasonTables, TVocTable), on the
// program's company connection.
#include "hotel/settings/seasons/irevenuesplitsource.h"
#include "hotel/settings/seasons/iseasonsource.h"
#include <functional>
#include <memory>

namespace variz {

class IPriceListSource : public ISeasonSource, public IRevenueSplitSource
{
public:
    virtual void SetListinoCorrente(int codlis) = 0;
    virtual void SetFiltroListProdotti(int codlis, int idProdotto) = 0;
    virtual void SetFiltroPacchettiPrezzi(int codlis, int idPacchetto) = 0;
    virtual void ClearFiltri() = 0;
};

using PriceListSourceFactory = std::function<std::unique_ptr<IPriceListSource>()>;

// An empty factory puts back the direct reading of the tables.
void SetPriceListSourceFactory(PriceListSourceFactory factory);
bool PriceListSourceRegistered();
// A new source on the calling thread's company connection (dbAzienda()).
std::unique_ptr<IPriceListSource> CreatePriceListSource();

} // namespace variz
