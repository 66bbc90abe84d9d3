#pragma once
// TRCCoreDtrRegivox: a DTR register reached through the register host program; it shares the error texts of the 3I link.
#include "hotel/fiscal/register/rccoreregivox.h"

namespace variz {

class TRCCoreDtrRegivox : public TRCCoreRegivox
{
public:
    using TRCCoreRegivox::TRCCoreRegivox;
    QString ClassName() const override { return QStringLiteral("TRCCoreDtrRegivox"); }
    QString BuildLastErrorMessage() const override;
};

} // namespace variz
