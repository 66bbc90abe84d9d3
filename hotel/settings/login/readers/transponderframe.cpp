#include "hotel/settings/login/readers/transponderframe.h"
#include "common/core/errors.h"
#include <QString>

namespace variz {

bool ControllaFrameOrderman(const QByteArray& frame)
{
    if (frame.size() < 6)
        return false;
    unsigned sum = 0;
    bool zero = true;
    for (int i = 0; i < 6; ++i)
        zero = zero && frame[i] == '\0';
    for (int i = 0; i < 5; ++i)
        sum += uint8_t(frame[i]);
    return !zero && uint8_t(sum) == uint8_t(frame[5]);
}

int ATWByte2OrdermanHalfByte(char c)
{
    static constexpr int reversed[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    if (digit < 0)
        throw Exception(QStringLiteral("ATWByte2OrdermanHalfByte(#%1): codifica sconosciuta!").arg(int(uint8_t(c))));
    return reversed[digit];
}

QByteArray DecodificaATW(const QByteArray& frame)
{
    QByteArray code(5, '\0');
    for (int i = 0; i < 5; ++i)
        code[i] = char(16 * ATWByte2OrdermanHalfByte(frame.at(2 * i)) + ATWByte2OrdermanHalfByte(frame.at(2 * i + 1)));
    return code;
}

std::optional<QByteArray> CodiceFrameOrderman(const QByteArray& buffer)
{
    if (!ControllaFrameOrderman(buffer))
        return std::nullopt;
    return buffer.left(5);
}

std::optional<QByteArray> CodiceFrameATW(const QByteArray& buffer)
{
    if (buffer.size() < 10)
        return std::nullopt;
    try {
        return DecodificaATW(buffer);
    } catch (const Exception&) {
        return std::nullopt;   // a character outside the table drops the frame silently
    }
}

} // namespace variz
