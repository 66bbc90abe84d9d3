#pragma once
// Helpers of the UDP fuzz targets: a random CRC almost never matches, so a target may write
// the right one into a datagram before it is read, to reach the checks behind the CRC.
#include "common/text/crc32.h"
#include <QByteArray>

namespace variz::fuzz {

// Bytes 4 to 11 of the datagram become the CRC-32 of the datagram with those bytes set to
// "0", as the writer does; a datagram too short to hold the field is left alone.
inline void WriteCrc(QByteArray& wire)
{
    constexpr int offset = 3, length = 8;
    if (wire.size() < offset + length)
        return;
    wire.replace(offset, length, QByteArray(length, '0'));
    const QByteArray crc = QByteArray::number(CalcCRC32(wire), 16).toUpper().rightJustified(length, '0');
    wire.replace(offset, length, crc);
}

} // namespace variz::fuzz
