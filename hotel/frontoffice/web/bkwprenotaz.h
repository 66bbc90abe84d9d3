#pragma once
// The bookings taken on the web, as a source hands them to the import: the guest, the rooms,
// the stay details with their per-guest rates and supplements. `id` is the service's own
// booking id, kept on the local reservation so that a booking is never imported twice.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace variz {

struct TBkwCampre
{
    int camera = 0;
    TDateTime arrivo = 0, partenza = 0;
};

struct TBkwDettpren
{
    TDateTime arrivo = 0, partenza = 0;
    QString trattam;      // "PC", "MP", "BB", "PN", "AP"
    Currency retta;
    int64_t idretta = 0;  // links the rates and supplements below
    int pax = 0;          // adults and children written, filled by the import
};

struct TBkwDettprenRetta
{
    int64_t iddettpren = 0;
    int tipopax = 0;
    int pax = 0;
    double prezzo = 0, scontoimp = 0, scontoperc = 0;
};

struct TBkwDettprenSuppl
{
    int64_t iddettpren = 0;
    int idsuppl = 0;
    int qtasuppl = 0;
    double prezzo = 0, scontoimp = 0, scontoperc = 0;
};

struct TBkwPrenotaz
{
    int64_t id = 0;
    bool scelta = false;   // ticked for import
    int codcli = 0;        // a known client's code, 0 for a new client
    bool replace = false;  // replace the known client's data
    QString cognome, nome, indirizzo, cap, citta, prov, nazione, telefono, email, note;
    TDateTime arrivo = 0, partenza = 0;
    std::vector<TBkwCampre> camere;
    std::vector<TBkwDettpren> dettagli;
    std::vector<TBkwDettprenRetta> rette;
    std::vector<TBkwDettprenSuppl> supplementi;
};

} // namespace variz
