#pragma once
// The one-byte XOR scramble used under the system's protections of stored values (always
// scramble first, then encode; decode first, then scramble back). Applying it twice with the
// same key and flag gives the input back. It is an obfuscation, not a cipher.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace variz {

// With rolling set the key changes before every byte: k = k ^ (k << 1) ^ i (low 8 bits,
// i counted from 1); without it every byte is XORed with the same key.
QByteArray ScrambleStr(const QByteArray& text, uint8_t key, bool rolling);
QByteArray ScrambleBytes(const QByteArray& bytes, uint8_t key, bool rolling);
void ScrambleBuffer(void* buffer, std::size_t length, uint8_t key, bool rolling);

} // namespace variz
