#include "hotel/fiscal/register/rccorecommandqueuerc.h"
#include "common/core/codepage.h"

namespace variz {

void TRCCoreCommandQueueRC::QueueCommand(const QString& command)
{
    FCommandQueue.append(EncodeCodePage(command, CodePage::Windows1252));
}

} // namespace variz
