#pragma once
// The Blowfish block cipher (64-bit blocks, keys of 1 to 56 bytes; longer keys are cycled
// into the subkeys as far as they reach). Single blocks only: modes are built by the callers.
#include <QByteArray>
#include <array>
#include <cstdint>

namespace variz {

class Blowfish
{
public:
    explicit Blowfish(const QByteArray& key);

    // Blocks are 8 bytes, big-endian halves, as in the published test vectors.
    void encryptBlock(const uint8_t in[8], uint8_t out[8]) const;
    void decryptBlock(const uint8_t in[8], uint8_t out[8]) const;

private:
    uint32_t f(uint32_t x) const;
    void encipher(uint32_t& l, uint32_t& r) const;
    void decipher(uint32_t& l, uint32_t& r) const;

    std::array<uint32_t, 18> m_p;
    std::array<std::array<uint32_t, 256>, 4> m_s;
};

} // namespace variz
