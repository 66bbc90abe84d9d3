#pragma once
// TRCCoreMicrelecRegivox: a Micrelec register reached through the register host program; only its error texts differ.
#include "hotel/fiscal/register/rccoreregivox.h"

namespace variz {

class TRCCoreMicrelecRegivox : public TRCCoreRegivox
{
public:
    using TRCCoreRegivox::TRCCoreRegivox;
    QString ClassName() const override { return QStringLiteral("TRCCoreMicrelecRegivox"); }
    QString BuildLastErrorMessage() const override;
};

} // namespace variz
