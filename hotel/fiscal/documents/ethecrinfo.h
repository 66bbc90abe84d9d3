#pragma once
// TEthECRInfo: the network cash register chosen for a document.
#include <QString>

namespace variz {

struct TEthECRInfo
{
    int ecrId = 0;   // 2 or more: a register of the workstation's list other than its own
    QString ecrDesc;
    QString ecrIP;
    int ecrPort = 0;
    QString ecrUsername;
    QString ecrPassword;
};

} // namespace variz
