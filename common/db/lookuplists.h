#pragma once
// Lookup lists: five small catalogues of the company database (VAT rates, dishes with their
// VAT rate and category flags, charge items with their VAT rate, waiters, sectors) kept in
// memory for the whole run, so that busy restaurant paths look entries up without a query.
//
// Each cache is filled by the first lookup that finds it empty (under a lock, so two threads
// never fill it twice) and never refreshed: later changes to the tables are seen at the next
// start. An empty table leaves its cache empty, so lookups on it query again.
//
// The lookups may be called from any thread: they load through dbAzienda(), which is the
// calling thread's own company connection (see programcontext.h).
#include "common/core/currency.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace variz {

class Connection;

struct TAliquotaIVA
{
    int32_t Id = 0;
    QString Descrizione;
    Currency Aliquota; // percent
};

struct TPiatto
{
    int32_t Id = 0;
    int32_t IdCategoria = 0;
    TAliquotaIVA AliquotaIVA;
    bool CatNonFiscale = false;
    int32_t CatVoceAdd = 0;
    int32_t Ecr = 0;
};

struct TAliquotaVoc
{
    int32_t IdVoce = 0;
    TAliquotaIVA AliquotaIVA;
};

struct TCameriere
{
    int32_t Id = 0;
    QString Nominativo;
    int64_t CodTessera = 0;
    bool Direttore = false;
    QString TipoConto;
    bool Cameriere = false;
    int32_t Destinaz1 = 0;
};

struct TSettore
{
    int32_t Id = 0;
    QString Descrizione;
};

using TListaAliquoteIVA = std::vector<TAliquotaIVA>;
using TListaPiatti = std::vector<TPiatto>;
using TListaAliquoteVoc = std::vector<TAliquotaVoc>;
using TListaCamerieri = std::vector<TCameriere>;
using TListaSettori = std::vector<TSettore>;

// Loaders: empty the list and fill it with every row of the catalogue, in the query's order
// (NULL numbers read as 0, NULL texts as empty). The short forms read the company database
// (dbAzienda). A failure raises "Errore durante il caricamento della lista ...: " + the
// message, and leaves the list empty.
void CaricaListaAliquoteIVA(TListaAliquoteIVA& list);
void CaricaListaAliquoteIVA(Connection& connection, TListaAliquoteIVA& list);
void CaricaListaPiatti(TListaPiatti& list);
void CaricaListaPiatti(Connection& connection, TListaPiatti& list);
void CaricaListaAliquoteVoc(TListaAliquoteVoc& list);
void CaricaListaAliquoteVoc(Connection& connection, TListaAliquoteVoc& list);
void CaricaListaCamerieri(TListaCamerieri& list);
void CaricaListaCamerieri(Connection& connection, TListaCamerieri& list);
void CaricaListaSettori(TListaSettori& list);
void CaricaListaSettori(Connection& connection, TListaSettori& list);

// Lookups on the caches (loaded through the calling thread's dbAzienda() when empty). The
// first entry with the id is returned; without one, the not-found record (ids -1, texts
// empty, amounts 0, flags false).
TAliquotaIVA CachedAliquotaIVA(int32_t id);
TAliquotaIVA CachedAliquotaPiatto(int32_t idPiatto);  // the dish's VAT rate
TPiatto CachedPiatto(int32_t idPiatto);
TAliquotaIVA CachedAliquotaVoc(int32_t idVoce);       // the charge item's VAT rate
TCameriere CachedCameriere(int32_t id);
TSettore CachedSettore(int32_t id);

// Empties the five caches (the end of the program; tests).
void ClearLookupCaches();

} // namespace variz
