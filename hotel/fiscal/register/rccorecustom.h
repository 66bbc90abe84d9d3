#pragma once
// TRCCoreCustom: a Custom fiscal printer on a serial line (framed protocol, marker "0").
#include "hotel/fiscal/register/rccoreframerc.h"

namespace variz {

class TRCCoreCustom : public TRCCoreFrameRC
{
public:
    using TRCCoreFrameRC::TRCCoreFrameRC;
    QString ClassName() const override { return QStringLiteral("TRCCoreCustom"); }

protected:
    char FrameMarker() const override { return '0'; }
    bool ClearReplyBeforeSend() const override { return false; }
};

} // namespace variz
