#include "hotel/fiscal/register/ethecrinfo.h"

namespace variz {

QList<TEthECRInfo> StrToEthECRList(const QString& text)
{
    QList<TEthECRInfo> list;
    if (text.trimmed().isEmpty())
        return list;
    for (const QString& entry : text.split(u'|')) {
        TEthECRInfo info;
        const QStringList f = entry.split(u'_');
        if (f.size() >= 4) {
            info.ecrId = f[0].trimmed().toInt();
            info.ecrDesc = f[1];
            info.ecrIP = f[2];
            info.ecrPort = f[3].trimmed().toInt();
            if (f.size() == 6) {
                info.ecrUsername = f[4];
                info.ecrPassword = f[5];
            }
        }
        list.append(info);
    }
    return list;
}

} // namespace variz
