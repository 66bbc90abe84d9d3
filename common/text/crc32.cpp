#include "common/text/crc32.h"
#include <array>

namespace variz {

namespace {

constexpr std::array<uint32_t, 256> makeTable()
{
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[i] = c;
    }
    return t;
}

constexpr std::array<uint32_t, 256> table = makeTable();

} // namespace

uint32_t Crc32Update(uint32_t reg, const void* buffer, int64_t length)
{
    const auto* p = static_cast<const uint8_t*>(buffer);
    for (int64_t i = 0; i < length; ++i)
        reg = (reg >> 8) ^ table[(reg ^ p[i]) & 0xFF];
    return reg;
}

uint32_t CalcCRC32(const void* buffer, int64_t length)
{
    if (length <= 0)
        return 0;
    return ~Crc32Update(0xFFFFFFFFu, buffer, length);
}

uint32_t CalcCRC32(const QByteArray& bytes)
{
    return CalcCRC32(bytes.constData(), bytes.size());
}

uint32_t CalcCRC32Raw(const void* buffer, int64_t length)
{
    if (length <= 0)
        return 0;
    return Crc32Update(0, buffer, length);
}

} // namespace variz
