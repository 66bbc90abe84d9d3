#pragma once
// The card record (TESSERE) and its movements (MOVCARD): the rules that every writer of a card
// keeps, the lookup of a card by a code a reader returned, and the two movements of a
// prepaid card's first load. Callers own the transaction; a refused card raises before any
// write.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <cstdint>
#include <optional>

namespace variz {

class Connection;
class Transaction;

// The columns of TESSERE that the rules look at.
struct TTessera
{
    int64_t tcode = 0;
    std::optional<int> tipo;            // TTipoCard code; empty when none was chosen
    std::optional<int> codAgenzia;
    std::optional<int> idAliquotaIva;
    QString cognome, nome;
    int listino = 0;
    double sconto = 0;
    Currency servizio;
    Currency addebitoMin, addebitoMax;
    int giorniValidita = 127;
    std::optional<TDateTime> dalle1, alle1, dalle2, alle2;
    bool gestioneFidelity = false;
    std::optional<int> idTipoCardFidelity;
};

// A card code must be an integer other than 0 and -1 (codes made from texts may be negative):
// "Codice non specificato o non valido!" otherwise.
int64_t CodiceTessera(const QString& testo);

// The checks of a card before it is written, in the editor's order; the first failing raises
// its message ("Tipo della card non specificato!", "Azienda non specificata!", ...). Names
// are upper-cased and a VAT rate on a kind other than 1 is dropped, as stored.
void ControllaTessera(TTessera& tessera);

// The credit left of a company credit card (kind 1) follows a change of its limit by the same
// difference; other kinds keep it.
Currency ResiduoCreditoDopoCambioLimite(int tipo, Currency residuo, Currency vecchioLimite, Currency nuovoLimite);

// The card that a read code names: TCODE equal to the number, or a non-empty REALTCODE equal to
// the reader's own number as text. Empty when none.
std::optional<int64_t> TrovaTesseraLetta(Connection& conn, Transaction* tr, int64_t codice, const QString& codiceReale);

// The first load of a prepaid card: a top-up movement (article codPrepagata, "Ricarica "
// and the amount with two decimals) and the card/cash balancing movement (article codCassa,
// "Ripareggiamento card/cassa", the amount negated), both of quantity 1 at quando.
void ScriviPrimaRicarica(Connection& conn, Transaction* tr, int64_t tcode, Currency importo, int codPrepagata,
                         int codCassa, TDateTime quando);

} // namespace variz
