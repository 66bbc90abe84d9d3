#pragma once
// TElencoBuoni: the meal-voucher types of the current agency ("Buoni pasto"), a detail of the
// hotel data module's agencies table: value, discount, the vouchers still to invoice and in
// total, with their values computed. New rows take the agency's code.
#include "common/core/prompt.h"
#include "common/db/tabledataset.h"

namespace variz {

class TdmHotel;

class TElencoBuoni
{
public:
    // Opens the vouchers of dm.tbAgenzie's current agency (the caller keeps tbAgenzie open).
    explicit TElencoBuoni(TdmHotel& dm);
    ~TElencoBuoni();

    TableDataSet tbBuoni;

    void Aggiungi();
    // Asks, then deletes the current row on Yes.
    void Elimina(PromptService& prompts);
    // The closing rule of grid dialogs; true to close.
    bool PuoChiudere(PromptService& prompts);
};

} // namespace variz
