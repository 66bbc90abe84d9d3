#include "hotel/fiscal/register/rccoredtrregivox.h"
#include "hotel/fiscal/register/rccore3iregivox.h"

namespace variz {

QString TRCCoreDtrRegivox::BuildLastErrorMessage() const
{
    return ThreeIErrorText(FLastErrorCode);
}

} // namespace variz
