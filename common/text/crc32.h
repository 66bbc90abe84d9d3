#pragma once
// CRC-32 of ISO 3309 / IEEE 802.3 (reflected polynomial 0xEDB88320), table driven. The UDP
// message transport checks its packets with it.
#include <QByteArray>
#include <cstdint>

namespace variz {

// The standard checksum: register preset to all ones, result inverted; 0 for length <= 0.
uint32_t CalcCRC32(const void* buffer, int64_t length);
uint32_t CalcCRC32(const QByteArray& bytes);
// The same register update starting at 0, without the final inversion.
uint32_t CalcCRC32Raw(const void* buffer, int64_t length);

// The bare register update, for data that arrives in pieces:
// ~Crc32Update(Crc32Update(0xFFFFFFFF, a), b) == CalcCRC32 of a followed by b.
uint32_t Crc32Update(uint32_t reg, const void* buffer, int64_t length);

} // namespace variz
