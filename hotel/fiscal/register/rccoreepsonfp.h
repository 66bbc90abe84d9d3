#pragma once
// TRCCoreEpsonFP: an Epson FP fiscal printer on a serial line (framed protocol, marker "E"; the last answer is emptied before each command).
#include "hotel/fiscal/register/rccoreframerc.h"

namespace variz {

class TRCCoreEpsonFP : public TRCCoreFrameRC
{
public:
    using TRCCoreFrameRC::TRCCoreFrameRC;
    QString ClassName() const override { return QStringLiteral("TRCCoreEpsonFP"); }
    // The command body "%d%.3d%s": the first number, the command in three digits, the data.
    static QByteArray Pdu(int first, int command, const QByteArray& data);

protected:
    char FrameMarker() const override { return 'E'; }
    bool ClearReplyBeforeSend() const override { return true; }
};

} // namespace variz
