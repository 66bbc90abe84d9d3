#include "hotel/settings/login/logincardreader.h"
#include "common/text/crc32.h"

namespace variz {

int32_t CodiceCard(const QByteArray& bytes)
{
    QByteArray data = bytes;
    uint32_t crc = CalcCRC32(data);
    while (crc == 0 || crc == 0xFFFFFFFFu) {
        data.append(char(0xFF));
        crc = CalcCRC32(data);
    }
    return int32_t(crc);
}

} // namespace variz
