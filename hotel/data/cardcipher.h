#pragma once
// TCardCipher: the client table's old enciphered form of card numbers. Blowfish in chaining
// mode, without filler (a short last block is XORed with the enciphered chaining value), under
// the SHA-1 of the scrambled key text, written in the own 64-character alphabet: 16 digits
// become 22 characters. The key text is the client's code, known to anyone who reads the
// table, so this form hides nothing: numbers are kept sealed (cardnumbers.h) and this form is
// read only to move them there.
#include <QString>

namespace variz {

class TCardCipher
{
public:
    // The ASCII letters and digits of str, in order, letters in upper case; the rest dropped.
    static QString cleanString(const QString& str);
    // The stored text of value (cleaned first) under key (cleaned first). Empty gives empty.
    static QString crypt(const QString& key, const QString& value);
    // The number back; a wrong key gives another number without error. A character outside
    // the own alphabet raises "DecodeBase64: stringa da decodificare non valida!".
    static QString decrypt(const QString& key, const QString& value);
};

} // namespace variz
