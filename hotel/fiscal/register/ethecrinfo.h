#pragma once
// TEthECRInfo: the network cash register chosen for a document.
#include <QList>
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

// The register list of the setting "7Ext_Rc_EthECRList": entries split at "|", fields at
// "_" (id, description, address, port[, user name, password]). A blank text gives no
// entries; an entry of three fields or fewer gives an empty record (id 0); ids and ports
// that are not numbers read as 0; the user fields only when there are exactly six fields.
QList<TEthECRInfo> StrToEthECRList(const QString& text);

} // namespace variz
