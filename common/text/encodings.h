#pragma once
// Bit strings, the system's own 32- and 64-character encodings and the standard Base64
// wrappers. Byte strings are QByteArray (Windows-1252 where they hold text).
#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace variz {

// The own alphabets, one character per 5-bit or 6-bit value. Stored values depend on the
// order: never change it.
inline constexpr char Base32Alphabet[] = "0123456789ABCDEFGHJKLMNPRTUVWXYZ";
inline constexpr char Base64Alphabet[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz$%";

// Eight characters 0/1 per byte, most significant bit first.
QByteArray EncodeBase2(const QByteArray& bytes);
// Raises Exception when the length is not a multiple of 8; "1" is a set bit, anything else clear.
QByteArray DecodeBase2(const QByteArray& bits);

// The bits of the input, padded with zeros to whole groups, one alphabet character per group;
// no padding characters. There is no Base32 decoder: the system only writes it.
QByteArray EncodeBase32(const QByteArray& bytes);
QByteArray EncodeBase64(const QByteArray& bytes);
// Raises Exception on a character outside the own alphabet; trailing bits short of a byte go.
QByteArray DecodeBase64(const QByteArray& text);

// Standard Base64 (RFC 4648, section 4), no line breaks.
QByteArray Base64EncodeStr(const QString& text);            // of the UTF-8 bytes
QByteArray Base64EncodeStream(QIODevice& stream);           // current position to the end
QByteArray Base64EncodeBytes(const QByteArray& bytes);
QByteArray Base64DecodeToBytes(const QByteArray& text);     // lenient, as the platform decoder

} // namespace variz
