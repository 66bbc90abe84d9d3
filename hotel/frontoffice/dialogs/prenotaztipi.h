#pragma once
// The small value types that travel between the reservation dialogs, the rate computations
// and the statistics: occupant types, supplements, stored occupant details, the revenue
// split, and the hand-over with which a priced quote becomes a new booking.
// Plain data: every element belongs to the vector that holds it.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <vector>

namespace variz {

// Kind of an occupant type (TIPIPAX.TIPO "A" / "B").
enum class TTipoTipoPax { ttpAdulti = 0, ttpBambini = 1 };

// A reservation with assigned rooms (CAMPRE rows) or a request for room types (TIPOCAMPRE rows
// with a quantity).
enum class TTipoPrenotaz { tpAssegnazione = 0, tpRichiesta = 1 };

// Table holding the rooms of a reservation of the given kind.
inline const char* TabellaCamerePrenotazione(TTipoPrenotaz tipo)
{
    return tipo == TTipoPrenotaz::tpRichiesta ? "TIPOCAMPRE" : "CAMPRE";
}

// "A" → adults, "B" → children; any other letter raises Exception
// "Tipologia tipo occupante \"%s\" non riconosciuta!".
TTipoTipoPax TipoTipoPaxDaLettera(const QString& lettera);

namespace uDettaglioRettaShared {

// One occupant-type row of the rate detail panel, with the list's reduction per person.
struct TTipoPax
{
    TTipoPax(int id, QString descrizione, TTipoTipoPax tipo, bool predefinito)
        : Id(id), Descrizione(std::move(descrizione)), Tipo(tipo), Predefinito(predefinito) {}
    int Id = 0;                       // TIPIPAX.ID
    QString Descrizione;
    TTipoTipoPax Tipo = TTipoTipoPax::ttpAdulti;
    bool Predefinito = false;         // PREDEFINITO = 'S'
    Currency ScontoImporto;           // reduction per person, as an amount
    Currency ScontoPercentuale;       // reduction as a fraction: 10 % is 0.1
};

// One supplement row of the rate detail panel with its list price.
struct TSupplemento
{
    TSupplemento(int id, QString descrizione) : Id(id), Descrizione(std::move(descrizione)) {}
    int Id = 0;                       // SUP.CODICE
    QString Descrizione;
    Currency PrezzoImporto;           // price as an amount
    Currency PrezzoPercentuale;       // price as a fraction of the base price: 15 % is 0.15
};

// One stored occupant detail of a rate row (DETTPAXRETTA), as the statistics read it back.
struct TDettPrenPax
{
    int IdTipoPax = 0;
    int Quantita = 0;
    Currency Prezzo;
    Currency ScontoImp;
    Currency ScontoPerc;              // a percentage: 10 means 10 %
    Currency Importo;
};
using TListaTipoPax = std::vector<TDettPrenPax>;

// The revenue split of a daily rate.
struct TRicaviScorporo
{
    Currency Rooms;
    Currency FoodBeverage;
    Currency Other;
};

} // namespace uDettaglioRettaShared

namespace SharedPrenotaz {

// One occupant-type row of the new-booking and quote dialogs.
struct TTipoPax
{
    TTipoPax(int id, QString descrizione, TTipoTipoPax tipo, bool predefinito)
        : Id(id), Descrizione(std::move(descrizione)), Tipo(tipo), Predefinito(predefinito) {}
    int Id = 0;
    QString Descrizione;
    TTipoTipoPax Tipo = TTipoTipoPax::ttpAdulti;
    bool Predefinito = false;
};

struct TNumTipoPax
{
    int codPax = 0;                   // TIPIPAX.ID
    int numPax = 0;
};

} // namespace SharedPrenotaz

// The hand-over of a priced quote: from the quote dialog through the planning board into a
// new booking; the automatic charges are also what the quote's charges editor edits.
struct TModelloPax
{
    int Codice = 0;                   // occupant type id
    int Quantita = 0;
};

struct TModelloSupplemento
{
    int Codice = 0;                   // supplement code
    int Quantita = 0;
    Currency Importo;                 // one supplement for one day
    TDateTime Data = 0;               // the day
};

struct TModelloAddebitiAuto
{
    TDateTime Inizio = 0;             // first day
    TDateTime Fine = 0;               // last day
    int Codice = 0;                   // the extra, LSE.CODICE
    double Quantita = 0;
    Currency Prezzo;                  // unit price
};

using TArrPax = std::vector<TModelloPax>;
using TArrSupplementi = std::vector<TModelloSupplemento>;
using TArrAddebitiAuto = std::vector<TModelloAddebitiAuto>;

struct TDatiPrenotazione
{
    TDateTime DataInizio = 0;         // arrival
    TDateTime DataFine = 0;           // departure
    int TipoCamera = 0;               // TIP.CODICE, 0 when none
    QString Trattamento;              // PRODOTTI.TRATTAMENTO of the chosen product
    QString Email;
    int Listino = 0;                  // DESCLIST.CODICE
    TArrPax ArrPax;                   // one per occupant-grid row, in row order
    TArrSupplementi ArrSupplementi;   // one per supplement and day
    TArrAddebitiAuto ArrAddAuto;      // copies of the quote's automatic charges
    QString Cognome;
    Currency Sconto;                  // discount percentage, 0 when none
    QString Nome;
    int IDProdotto = 0;               // chosen product, or the product of the chosen package
    int IDPacchetto = 0;              // chosen package, 0 for a product
};

} // namespace variz
