#include "hotel/settings/seasons/creditsafeparametri.h"

#include "hotel/settings/params/parametri.h"

namespace variz {

TCreditSafeAccount CreditSafeAccountOf(const TParametri& p)
{
    return TCreditSafeAccount{p.creditSafe_EndPoint, p.creditSafe_Username, p.creditSafe_Password};
}

std::function<TCreditSafeAccount()> CreditSafeAccountSource(const TParametri& parametri)
{
    const TParametri* p = &parametri;
    return [p] { return CreditSafeAccountOf(*p); };
}

} // namespace variz
