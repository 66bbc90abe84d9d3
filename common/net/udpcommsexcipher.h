#pragma once
// Encipherment of a UDP packet's payload: Blowfish in cipher-block chaining keyed with the
// SHA-1 digest of the message identifier, the initial vector being the encryption of a zero
// block, and a last partial block XORed with the encrypted chaining value so that the
// length never changes. The key travels in clear in the same packet: this hides nothing
// from anyone who knows the format, and proves nothing about the sender.
#include <QByteArray>

namespace variz {

class TUDPCommsExCipher
{
public:
    static QByteArray Encipher(const QByteArray& messageId, const QByteArray& payload);
    static QByteArray Decipher(const QByteArray& messageId, const QByteArray& payload);
};

} // namespace variz
