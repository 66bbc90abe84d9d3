#pragma once
// TScorporo: what the planning board needs to split one room out of a reservation into a
// reservation of its own - the new guest, list and product, agency, notes, dates, price and
// the share of the deposit the new reservation takes. The split dialogs fill it; the board
// performs the split. Plain data.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <vector>

namespace variz {

// An automatic charge carried over to the new reservation.
struct TScorporoAddAuto
{
    TDateTime dal = 0;
    TDateTime al = 0;
    int codExtra = 0;
    double quant = 0;
    Currency prezzo;
};

// A supplement carried over to the new reservation.
struct TScorporoSupp
{
    int id = 0;
    int quant = 0;
    Currency prezzo;
};

struct TScorporo
{
    QString cognome;
    QString nome;
    int codCli = 0;             // CLIENTI.CODICE; 0 for a new guest
    QString titolo;
    QString codCorr;
    QString codCorr2;
    QString codCorr3;
    int codlis = -1;            // DESCLIST.CODICE; -1 when the reservation has none
    int idProdotto = 0;         // PRODOTTI.ID
    QString tipocredito;        // agency credit type, its code as text
    int sistemaz = 0;           // SISTCAM.CODICE
    QString notePrenotaz;
    QString noteMC;
    int paxAdulti = 0;
    int paxBambini = 0;
    int codiceagenzia = 0;      // AGENZIE.CODICE; below 1 means none
    Currency caparra;           // the deposit the new reservation takes
    Currency prezzo;
    bool forzaprezzo = false;
    bool forzadate = false;
    TDateTime arrivo = 0;
    TDateTime partenza = 0;
    TDateTime dataNascita = 0;
    int tipoOccupante = -1;     // -1 when not given
    bool dettPrenMultiplo = false; // the daily detail uses several lists or products
    bool flgAddAuto = false;
    bool ctAnticip = false;
    std::vector<TScorporoAddAuto> addAuto;
    std::vector<TScorporoSupp> supp;
};

} // namespace variz
