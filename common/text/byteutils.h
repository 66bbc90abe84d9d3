#pragma once
// Hexadecimal text and the byte-array helpers of the device protocols.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace variz {

using TBU_ByteArray = std::vector<uint8_t>;

// Hexadecimal digits, most significant first, no prefix or sign; "" gives 0. Sixteen digits
// give the 64-bit pattern (FFFFFFFFFFFFFFFF is -1). Raises Exception on any other character
// and on more than sixteen significant digits, which would lose the high digits.
int64_t HexToInt(const QString& text);

QString BU_ByteArrayToString(const TBU_ByteArray& bytes);  // one character per byte value
// Two upper-case hex digits and the separator per byte, the separator after the last too.
QString BU_ByteArrayToHex(const TBU_ByteArray& bytes, const QString& separator);
TBU_ByteArray BU_StringToByteArray(const QString& text);  // low 8 bits of each character
QString BU_ByteToBinStr(uint8_t b);
bool BU_BitIsSet(uint8_t b, int bit);                      // bit 0 = least significant
// Copies count bytes; a count below 1 copies nothing. Raises Exception when a range falls
// outside its array instead of writing past it.
void BU_CopyBytes(const TBU_ByteArray& source, TBU_ByteArray& target, int sourcePos, int count,
                  int targetPos);
bool BU_SameBytes(const TBU_ByteArray& a, const TBU_ByteArray& b);
TBU_ByteArray BU_IntToByteArray(int32_t value);           // 4 bytes, least significant first
TBU_ByteArray BU_ShortToByteArray(int16_t value);         // 2 bytes, least significant first
// 1, 2 or 4 bytes, least significant first (1 and 2 bytes unsigned); else raises Exception.
int32_t BU_ByteArrayToInt(const TBU_ByteArray& bytes);

QByteArray AnsiToBytes(const QByteArray& text);
QByteArray BytesToAnsi(const QByteArray& bytes, int count = -1); // first count bytes, or all

} // namespace variz
