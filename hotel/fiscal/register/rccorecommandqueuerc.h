#pragma once
// TRCCoreCommandQueueRC: a register link that collects a document's commands before
// sending them at once; the commands are kept as Windows-1252 text, one line each.
#include "hotel/fiscal/register/rccore.h"
#include <QByteArray>
#include <QList>

namespace variz {

class TRCCoreCommandQueueRC : public TRCCore
{
public:
    // Appends the text, reduced to Windows-1252 (characters it lacks become "?").
    void QueueCommand(const QString& command);
    void ClearCommandQueue() { FCommandQueue.clear(); }
    int CommandCount() const { return int(FCommandQueue.size()); }

    QList<QByteArray> FCommandQueue;
};

} // namespace variz
