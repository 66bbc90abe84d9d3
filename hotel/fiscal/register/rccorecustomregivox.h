#pragma once
// TRCCoreCustomRegivox: a Custom register reached through the register host program; only its error texts differ.
#include "hotel/fiscal/register/rccoreregivox.h"

namespace variz {

class TRCCoreCustomRegivox : public TRCCoreRegivox
{
public:
    using TRCCoreRegivox::TRCCoreRegivox;
    QString ClassName() const override { return QStringLiteral("TRCCoreCustomRegivox"); }
    QString BuildLastErrorMessage() const override;
};

} // namespace variz
