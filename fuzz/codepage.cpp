// The single-byte code pages of files and devices (Windows-1252 and code page 850): bytes
// read from a file or a device decode to text that encodes back to the same bytes, and any
// text encodes to one byte per character (a character outside the page, or a lone
// surrogate, to the replacement byte), which decodes back to the character when the page
// has it.
#include "common/core/codepage.h"
#include "fuzz/fuzzcheck.h"
#include <QList>

using namespace variz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const QList<uint> codePoints = text.toUcs4();
    for (CodePage page : {CodePage::Windows1252, CodePage::CP850}) {
        const QString decoded = DecodeCodePage(bytes, page);
        FUZZ_CHECK(decoded.size() == bytes.size());
        FUZZ_CHECK(EncodeCodePage(decoded, page) == bytes);

        const QByteArray encoded = EncodeCodePage(text, page, '\x7F');
        FUZZ_CHECK(encoded.size() == codePoints.size());
        const QString back = DecodeCodePage(encoded, page);
        for (qsizetype i = 0; i < codePoints.size(); ++i) {
            const int b = CodePageByte(char32_t(codePoints[i]), page);
            FUZZ_CHECK(b < 0 ? encoded[i] == '\x7F' : uint8_t(encoded[i]) == b);
            FUZZ_CHECK(b < 0 || back[i].unicode() == codePoints[i]);
        }
    }
    return 0;
}
