// The decoders of stored values and device data (common/text): the own 64-character
// encoding, bit strings, standard Base64, hexadecimal text, the reversible password encoding
// and the scramble, each fed the raw input. Each refuses only what its rule refuses, and
// each encoder's output decodes back to the input.
#include "common/core/errors.h"
#include "common/text/byteutils.h"
#include "common/text/codificatesto.h"
#include "common/text/encodings.h"
#include "common/text/scramble.h"
#include "fuzz/fuzzcheck.h"
#include <cctype>
#include <cstring>

using namespace variz;

namespace {

bool inOwnAlphabet(const QByteArray& text)
{
    for (char c : text)
        if (c == '\0' || !std::strchr(Base64Alphabet, c))
            return false;
    return true;
}

void ownBase64(const QByteArray& in)
{
    FUZZ_CHECK(DecodeBase64(EncodeBase64(in)) == in);
    FUZZ_CHECK(EncodeBase64(in).size() == (in.size() * 8 + 5) / 6);
    FUZZ_CHECK(EncodeBase32(in).size() == (in.size() * 8 + 4) / 5);
    try {
        const QByteArray decoded = DecodeBase64(in);
        FUZZ_CHECK(inOwnAlphabet(in));
        FUZZ_CHECK(decoded.size() == in.size() * 6 / 8);
        FUZZ_CHECK(DecodeBase64(EncodeBase64(decoded)) == decoded);
    } catch (const Exception&) {
        FUZZ_CHECK(!inOwnAlphabet(in));
    }
}

void bitStrings(const QByteArray& in)
{
    FUZZ_CHECK(DecodeBase2(EncodeBase2(in)) == in);
    try {
        FUZZ_CHECK(DecodeBase2(in).size() == in.size() / 8);
        FUZZ_CHECK(in.size() % 8 == 0);
    } catch (const Exception&) {
        FUZZ_CHECK(in.size() % 8 != 0);
    }
}

void standardBase64(const QByteArray& in)
{
    FUZZ_CHECK(Base64DecodeToBytes(Base64EncodeBytes(in)) == in);
    (void)Base64DecodeToBytes(in);
}

void hexText(const QByteArray& in)
{
    const QString text = QString::fromLatin1(in);
    bool digitsOnly = true;
    for (char c : in)
        digitsOnly = digitsOnly && std::isxdigit(uint8_t(c));
    qsizetype significant = in.size();
    for (qsizetype i = 0; i < in.size() && in[i] == '0'; ++i)
        --significant;
    try {
        const int64_t value = HexToInt(text);
        FUZZ_CHECK(digitsOnly && significant <= 16);
        FUZZ_CHECK(in.isEmpty() ? value == 0 : uint64_t(value) == text.toULongLong(nullptr, 16));
    } catch (const Exception&) {
        FUZZ_CHECK(!digitsOnly || significant > 16);
    }
}

void storedTexts(const QByteArray& in)
{
    const QString text = QString::fromLatin1(in);
    FUZZ_CHECK(DecodificaTesto(CodificaTesto(text)) == text);
    const QString decoded = DecodificaTesto(QString::fromUtf8(in));
    for (QChar c : decoded)
        FUZZ_CHECK(c.unicode() < 256);
    for (bool rolling : {false, true}) {
        const uint8_t key = in.isEmpty() ? 0 : uint8_t(in[0]);
        FUZZ_CHECK(ScrambleStr(ScrambleStr(in, key, rolling), key, rolling) == in);
    }
    if (in.size() <= 8) {
        const TBU_ByteArray bytes(in.begin(), in.end());
        try {
            BU_ByteArrayToInt(bytes);
            FUZZ_CHECK(in.size() == 1 || in.size() == 2 || in.size() == 4);
        } catch (const Exception&) {
            FUZZ_CHECK(in.size() != 1 && in.size() != 2 && in.size() != 4);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
    ownBase64(in);
    bitStrings(in);
    standardBase64(in);
    hexText(in);
    storedTexts(in);
    return 0;
}
