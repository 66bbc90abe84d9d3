#include "hotel/fiscal/register/rccoreepsonfp.h"

namespace variz {

QByteArray TRCCoreEpsonFP::Pdu(int first, int command, const QByteArray& data)
{
    QByteArray body = QByteArray::number(first);
    QByteArray number = QByteArray::number(command < 0 ? -command : command).rightJustified(3, '0');
    if (command < 0)
        number.prepend('-');
    return body + number + data;
}

} // namespace variz
