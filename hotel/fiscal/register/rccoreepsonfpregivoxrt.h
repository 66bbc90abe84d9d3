#pragma once
// TRCCoreEpsonFPRegivoxRT: the Epson XML link of a telematic (RT) printer; its check also
// keeps the RT part of the printer's answer (receipt and closure numbers, RT state, the data
// of a directIO answer).
#include "hotel/fiscal/register/rccoreepsonfpregivox.h"

namespace variz {

class TRCCoreEpsonFPRegivoxRT : public TRCCoreEpsonFPRegivox
{
public:
    using TRCCoreEpsonFPRegivox::TRCCoreEpsonFPRegivox;
    QString ClassName() const override { return QStringLiteral("TRCCoreEpsonFPRegivoxRT"); }

    // As EpsonFP90IIIEth_CheckError, leaving FLastReply as it came on success and filling
    // the fields below from the elements the answer lists. A number field that is not a
    // number raises EConvertError; an unreadable date gives 0.
    void GetResponse();

    QString FLastCommand, FRtType, FResponseCommand, FResponseData;
    int FRtMainStatus = 0, FRtSubStatus = 0, FRtNoWorkingPeriod = 0, FRtFileToSend = 0, FRtOldFileToSend = 0;
    int FFiscalReceiptNumber = 0, FZReportNumber = 0;
    TDateTime FFiscalReceiptDate = 0;
};

} // namespace variz
