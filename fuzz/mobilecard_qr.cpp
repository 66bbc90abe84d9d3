// The text of a mobile-card QR code as the check-in reads it (MobileCardFromQRCode): the
// card model's JSON, as it is or gzip-compressed and Base64-encoded, through the general
// JSON serializer. The first input byte chooses the form: odd, the rest of the input is the
// payload, which is compressed and encoded here as the app does, so that the fuzzer reaches
// the reading of the inflated text; even, the rest is the code's text itself.
#include "common/core/errors.h"
#include "common/json/mobilecardqr.h"
#include "common/text/encodings.h"
#include "fuzz/fuzzcheck.h"
#include <zlib.h>

using namespace variz;

namespace {

QByteArray gzip(const QByteArray& data)
{
    z_stream zs{};
    if (deflateInit2(&zs, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    return rc == Z_STREAM_END ? out : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString qrText = data[0] & 1 ? QString::fromLatin1(Base64EncodeBytes(gzip(rest)))
                                       : QString::fromUtf8(rest);
    try {
        const auto card = MobileCardFromQRCode(qrText);
        FUZZ_CHECK(card != nullptr);
        for (const auto& member : card->Components)
            FUZZ_CHECK(member != nullptr);
    } catch (const Exception&) {
        // Refused: blank text, text that is neither a compressed payload nor JSON.
    }
    return 0;
}
