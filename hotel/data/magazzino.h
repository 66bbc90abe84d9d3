#pragma once
// Stock movements of the warehouses: one MOVMAG row and the article's totals in PROGRMAG for
// the warehouse it leaves or enters (the totals row is created when the warehouse never held
// the article, so the movement is counted instead of lost). The restaurant unloads the
// finished product of a sold dish through it, the hotel the article bound to a charged extra.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include "common/core/variant.h"
#include <QString>

namespace variz {

class Connection;
class Transaction;

struct TMovimentoMagazzino
{
    QString codArt;
    TDateTime data = 0;
    QString numFatt;
    QString descriz; // cut to the column's 40 characters
    double quant = 0; // negative: an unload (TIPO 1, from the warehouse); else a load (TIPO 0, into it)
    Currency prezzo;
    Currency totale;
    Variant codCF;
    int magazzino = 0;
    int tipo = -1; // the movement kind; -1: by the sign (1 unload, 0 load)
};

// Writes the movement and moves the totals in transaction (nullptr: the connection's own).
void RegistraMovimentoMagazzino(Connection& conn, Transaction* transaction, const TMovimentoMagazzino& m);

// The hotel's unload of a charged extra: the article bound to extra cod (LSE.CODMAG) leaves
// warehouse magazzino with quantity -quant, total -importo and price importo / quant (0 when
// quant is 0); CODCF is catMerc when not 0, else the article's category. Nothing when the
// workstation has no unload warehouse (magazzino < 0), the extra has no article or the
// article does not exist.
void aggiorna_magazzino(Connection& conn, Transaction* transaction, int magazzino, int catMerc, int cod,
                        TDateTime data, double quant, Currency importo);

} // namespace variz
