#pragma once
// LeggiDocumento: a written document read back into the model by its MOVFISC code - kind,
// number, date, customer heading, totals by VAT slot, lines and payments - so that a stored
// document can be printed again. Amounts come back with the sign of the document kind (a
// credit note's head is written negated; its model keeps positive totals and notaCredito).
// The VAT rate of each slot is the rate of the document's lines nearest to tax / taxable.
//
// Raises "Documento %1 inesistente" when no head has the code.
#include <QString>
#include <memory>

namespace variz {

class Connection;
class Transaction;
class TFattura1;

std::unique_ptr<TFattura1> LeggiDocumento(Connection& connessione, int codice, Transaction* transazione = nullptr);

} // namespace variz
