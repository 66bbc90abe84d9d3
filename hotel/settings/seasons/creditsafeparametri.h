#pragma once
// The company-credit account of the settings object (creditSafe_EndPoint, _Username,
// _Password), for RicercaPartitaIvaCreditSafe; SetCreditSafeAccountSource(
// CreditSafeAccountSource(parametri)) registers it at start-up.
#include "common/services/ricercapartitaiva.h"
#include <functional>

namespace variz {

class TParametri;

TCreditSafeAccount CreditSafeAccountOf(const TParametri& parametri);
// Reads the settings object at each look-up (the object must outlive the registration).
std::function<TCreditSafeAccount()> CreditSafeAccountSource(const TParametri& parametri);

} // namespace variz
