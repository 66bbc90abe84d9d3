#pragma once
// The records of the tourist-tax details: one entry per night and rate line with one
// occupant each, and the three summaries built from them.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QList>
#include <QString>

namespace variz {

struct TDettTipiPax
{
    int idPeriodo = 0;       // the stay counter
    int id = 0;              // the occupant's ordinal within its type, from 1
    int idTipoPax = 0;
    Currency importoTassa;   // the tax of this occupant for the night
    Currency prezzoPrenotazione;
};

struct TDettTassaSoggiorno
{
    TDateTime data = 0;
    TDateTime dal = 0;
    TDateTime al = 0;
    TDateTime dataPartenza = 0;
    int idDettPren = 0;
    QString tratt;
    QString pacchetto;
    Currency retta;
    QList<TDettTipiPax> tipiPax;
};

// Per occupant (stay counter, ordinal, type): nights counted and their tax.
struct TRiepTassaSoggiorno
{
    int idPeriodo = 0;
    int id = 0;
    int idTipoPax = 0;
    int numPax = 0;
    Currency Importo;
};

struct TRiepDataTassaSoggiorno
{
    TDateTime data = 0;
    Currency totale;
};

struct TRiepDettGiornTassaSoggiorno
{
    TDateTime data = 0;
    int numPax = 0;       // occupants counted that night
    Currency importo;     // the tax per person
};

// Per rate line, stay counter and type.
struct TRiepDettTassaSoggiorno
{
    TDateTime dal = 0;
    TDateTime al = 0;
    TDateTime dataPartenza = 0;
    int idPeriodo = 0;
    int idTipoPax = 0;
    Currency totaleTassa;
    int idDettPren = 0;
    QString tratt;
    QString pacchetto;
    Currency prezzo;
    Currency retta;
    QList<TRiepDettGiornTassaSoggiorno> dettGiorn;
};

using TDettTassaSoggiornoArray = QList<TDettTassaSoggiorno>;
using TRiepTassaSoggiornoArray = QList<TRiepTassaSoggiorno>;
using TRiepDataTassaSoggiornoArray = QList<TRiepDataTassaSoggiorno>;
using TRiepDettTassaSoggiornoArray = QList<TRiepDettTassaSoggiorno>;

} // namespace variz
