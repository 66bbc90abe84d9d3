#pragma once
// THotelArchiveResets: the hotel data module's own resets of its archives, which the company
// maintenance runs. The data layer implements them and registers the implementation at
// start-up (SetAziendaMaintenanceServices); they work in the caller's transaction on the
// company database and never commit it.
namespace variz {

class Transaction;

class THotelArchiveResets
{
public:
    virtual ~THotelArchiveResets() = default;
    // anno 0 empties the archives; a year clears up to its 31 December.
    virtual void azzera_prenotazioni(Transaction& company, int anno) = 0;
    virtual void azzera_schedine(Transaction& company, int anno) = 0;
    virtual void azzera_contab(Transaction& company, int anno) = 0;
};

} // namespace variz
