#pragma once
// TElencoAllotment: the allotments of the current agency ("Allotment"): rooms of a type, or
// one given room, held for the agency over a period, with a release. A detail of the hotel
// data module's agencies table; posting a row checks it (type and quantity required, a given
// room must be of the type and counts as one room).
#include "common/core/prompt.h"
#include "common/db/tabledataset.h"

namespace variz {

class TdmHotel;

class TElencoAllotment
{
public:
    // Opens the allotments of dm.tbAgenzie's current agency and the room types.
    explicit TElencoAllotment(TdmHotel& dm);
    ~TElencoAllotment();

    TableDataSet tbAllotment;

    // Grid columns, in order.
    enum Colonna { colDal = 0, colAl, colTipo, colQuantita, colRelease, colCamera };
    // Leaving a column: the column the cursor must go back to (with a beep), or -1. Leaving
    // "Al" with no "Dal" goes back to "Dal"; leaving "Tipo" with "Al" before "Dal" to "Al".
    int ColonnaDaCorreggere(int colonnaLasciata) const;

    void Aggiungi();
    void Elimina(PromptService& prompts);
    bool PuoChiudere(PromptService& prompts);

private:
    TdmHotel& m_dm;
    void controllaRiga(DataSet& ds);
};

} // namespace variz
