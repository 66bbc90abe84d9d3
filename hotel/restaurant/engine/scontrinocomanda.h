#pragma once
// TScontrinoComanda: the kitchen-ticket collector of an open table. The line operations feed
// it with TLineaComanda (new lines, changes, cancellations); composing and printing the
// ticket is the kitchen orders' work, which empties it.
#include "hotel/restaurant/engine/lineacomanda.h"

namespace variz {

class TScontrinoComanda
{
public:
    void Add(const TLineaComanda& linea) { FLinee.push_back(linea); }
    const TListaComande& Linee() const { return FLinee; }
    void Clear() { FLinee.clear(); }

    // True when the ticket adds to an order already sent.
    bool FComModificata = false;

private:
    TListaComande FLinee;
};

} // namespace variz
