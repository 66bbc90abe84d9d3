#pragma once
// TRCCoreEpsonFP: an Epson FP fiscal printer on a serial line (framed protocol, marker "E"; the last answer is emptied before each command).
#include "hotel/fiscal/register/rccoreframerc.h"

namespace variz {

class TRCCoreEpsonFP : public TRCCoreFrameRC
{
public:
    using TRCCoreFrameRC::TRCCoreFrameRC;
    QString ClassName() const override { return QStringLiteral("TRCCoreEpsonFP"); }

protected:
    char FrameMarker() const override { return 'E'; }
    bool ClearReplyBeforeSend() const override { return true; }
};

} // namespace variz
