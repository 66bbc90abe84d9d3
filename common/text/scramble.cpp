#include "common/text/scramble.h"

namespace variz {

void ScrambleBuffer(void* buffer, std::size_t length, uint8_t key, bool rolling)
{
    auto* p = static_cast<uint8_t*>(buffer);
    uint8_t k = key;
    for (std::size_t i = 1; i <= length; ++i) {
        if (rolling)
            k = uint8_t(k ^ uint8_t(k << 1) ^ uint8_t(i));
        p[i - 1] ^= k;
    }
}

QByteArray ScrambleStr(const QByteArray& text, uint8_t key, bool rolling)
{
    QByteArray out = text;
    if (!out.isEmpty())
        ScrambleBuffer(out.data(), std::size_t(out.size()), key, rolling);
    return out;
}

QByteArray ScrambleBytes(const QByteArray& bytes, uint8_t key, bool rolling)
{
    return ScrambleStr(bytes, key, rolling);
}

} // namespace variz
