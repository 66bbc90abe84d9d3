#pragma once
// TRCCoreISwingRegivox: an RCH I-Swing register reached through the register host program; only its error texts differ.
#include "hotel/fiscal/register/rccoreregivox.h"

namespace variz {

class TRCCoreISwingRegivox : public TRCCoreRegivox
{
public:
    using TRCCoreRegivox::TRCCoreRegivox;
    QString ClassName() const override { return QStringLiteral("TRCCoreISwingRegivox"); }
    QString BuildLastErrorMessage() const override;
};

} // namespace variz
