#pragma once
// TBlowfish: the Blowfish block cipher (64-bit blocks, keys of 1 to 56 bytes) on single blocks;
// the chaining is the caller's. The key schedule is wiped when the object goes.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>

namespace variz {

class TBlowfish
{
public:
    using Block = std::array<uint8_t, 8>;

    // Raises Exception on an empty key or one longer than 56 bytes.
    explicit TBlowfish(const QByteArray& key);
    ~TBlowfish();
    TBlowfish(const TBlowfish&) = delete;
    TBlowfish& operator=(const TBlowfish&) = delete;

    Block encrypt(const Block& in) const;
    Block decrypt(const Block& in) const;

private:
    struct Schedule;
    std::unique_ptr<Schedule> m_schedule;
};

} // namespace variz
