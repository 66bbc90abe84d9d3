#pragma once
// TRCCore3IRegivox: a 3I register reached through the register host program; only its error texts differ.
#include "hotel/fiscal/register/rccoreregivox.h"

namespace variz {

class TRCCore3IRegivox : public TRCCoreRegivox
{
public:
    using TRCCoreRegivox::TRCCoreRegivox;
    QString ClassName() const override { return QStringLiteral("TRCCore3IRegivox"); }
    QString BuildLastErrorMessage() const override;
};

// The text of a 3I or DTR host answer: by the low byte read as signed, then " (Errore n)".
QString ThreeIErrorText(int code);

} // namespace variz
