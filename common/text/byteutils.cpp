#include "common/text/byteutils.h"
#include "common/core/errors.h"
#include <algorithm>

namespace variz {

int64_t HexToInt(const QString& text)
{
    uint64_t value = 0;
    int significant = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else
            digit = -1;
        if (digit >= 0 && (significant > 0 || digit > 0))
            ++significant;
        if (digit < 0 || significant > 16)
            throw Exception(QStringLiteral("HexToInt(\"%1\"): parametro non valido!").arg(text));
        value = (value << 4) | uint64_t(digit);
    }
    return int64_t(value);
}

QString BU_ByteArrayToString(const TBU_ByteArray& bytes)
{
    QString s;
    s.reserve(qsizetype(bytes.size()));
    for (uint8_t b : bytes)
        s += QChar(char16_t(b));
    return s;
}

QString BU_ByteArrayToHex(const TBU_ByteArray& bytes, const QString& separator)
{
    QString s;
    for (uint8_t b : bytes)
        s += QString::number(b, 16).toUpper().rightJustified(2, u'0') + separator;
    return s;
}

TBU_ByteArray BU_StringToByteArray(const QString& text)
{
    TBU_ByteArray bytes;
    bytes.reserve(std::size_t(text.size()));
    for (QChar c : text)
        bytes.push_back(uint8_t(c.unicode() & 0xFF));
    return bytes;
}

QString BU_ByteToBinStr(uint8_t b)
{
    QString s;
    for (int bit = 7; bit >= 0; --bit)
        s += (b >> bit) & 1 ? u'1' : u'0';
    return s;
}

bool BU_BitIsSet(uint8_t b, int bit)
{
    return bit >= 0 && bit <= 7 && ((b >> bit) & 1) != 0;
}

void BU_CopyBytes(const TBU_ByteArray& source, TBU_ByteArray& target, int sourcePos, int count,
                  int targetPos)
{
    if (count < 1)
        return;
    if (sourcePos < 0 || targetPos < 0 || std::size_t(sourcePos) + std::size_t(count) > source.size()
        || std::size_t(targetPos) + std::size_t(count) > target.size())
        throw Exception(QStringLiteral("BU_CopyBytes: posizione o numero di byte fuori dai limiti!"));
    std::copy_n(source.begin() + sourcePos, count, target.begin() + targetPos);
}

bool BU_SameBytes(const TBU_ByteArray& a, const TBU_ByteArray& b)
{
    return a == b;
}

TBU_ByteArray BU_IntToByteArray(int32_t value)
{
    const auto u = uint32_t(value);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

TBU_ByteArray BU_ShortToByteArray(int16_t value)
{
    const auto u = uint16_t(value);
    return {uint8_t(u), uint8_t(u >> 8)};
}

int32_t BU_ByteArrayToInt(const TBU_ByteArray& bytes)
{
    const std::size_t n = bytes.size();
    if (n != 1 && n != 2 && n != 4)
        throw Exception(QStringLiteral("Error converting ByteArray in Integer. Max 4 Bytes required."));
    uint32_t u = 0;
    for (std::size_t i = n; i-- > 0;)
        u = (u << 8) | bytes[i];
    return int32_t(u);
}

QByteArray AnsiToBytes(const QByteArray& text)
{
    return text;
}

QByteArray BytesToAnsi(const QByteArray& bytes, int count)
{
    if (count < 0 || count >= bytes.size())
        return bytes;
    return bytes.left(count);
}

} // namespace variz
