#pragma once
// The frames of the serial transponder readers: the Orderman reader answers a poll with six
// bytes (five code bytes and their sum), the ATW reader sends ten hexadecimal characters
// whose digits it writes bit-reversed.
#include <QByteArray>
#include <optional>

namespace variz {

// The first six bytes are an Orderman frame: not all zero, the sixth the sum of the first
// five modulo 256.
bool ControllaFrameOrderman(const QByteArray& frame);
// The value of an ATW character: its hexadecimal digit with the four bits reversed. Raises
// "ATWByte2OrdermanHalfByte(#%d): codifica sconosciuta!" for a character outside 0-9, A-F.
int ATWByte2OrdermanHalfByte(char c);
// The five code bytes of the first ten ATW characters; raises as ATWByte2OrdermanHalfByte.
QByteArray DecodificaATW(const QByteArray& frame);

// The code bytes of a complete frame at the start of buffer, none when the frame is bad.
// Bytes after the frame's length are not looked at.
std::optional<QByteArray> CodiceFrameOrderman(const QByteArray& buffer);
std::optional<QByteArray> CodiceFrameATW(const QByteArray& buffer);

} // namespace variz
