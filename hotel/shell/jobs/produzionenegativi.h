#pragma once
// Automatic production of negative stock: every finished product of a recipe whose stock is
// below zero in a warehouse gets the production that was missing, as production movements
// (kind 4): its components leave the warehouse at their purchase price, the product comes
// back to zero at the unit cost they add up to. Each product in each warehouse is one
// transaction: a failure leaves nothing of that product and keeps the ones done before.
// Once repaired the product is no longer negative, so a second run writes nothing.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

class Connection;

inline constexpr int TipoMovimentoProduzione = 4;

// Writes the productions dated data; answers how many products were produced. An error
// reaches the caller.
int ProduciEsistenzeNegative(Connection& conn, TDateTime data);

// The stock command: confirmation, the run, and its closing message, through the prompt
// service, with the busy indication.
void ScaricoAutomaticoComponenti(Connection& conn, TDateTime data);

} // namespace variz
