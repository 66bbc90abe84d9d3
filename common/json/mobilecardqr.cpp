#include "common/json/mobilecardqr.h"

#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/json/jsonserializer.h"
#include "common/json/jsonvalue.h"
#include "common/text/encodings.h"

#include <QStringDecoder>
#include <zlib.h>

namespace variz {

namespace {

// The inflated payload as text: a byte-order mark decides the encoding; without one, text
// that is valid UTF-8 is read as UTF-8 (what the app writes) and anything else as
// Windows-1252. Lines are joined with CR LF, each line followed by one.
QString payloadText(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError())
            text = DecodeCodePage(bytes, CodePage::Windows1252);
    }
    QString joined;
    joined.reserve(text.size() + 16);
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        joined += QStringView(text).mid(start, end - start);
        joined += u"\r\n";
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return joined;
}

} // namespace

QByteArray GzipInflate(const QByteArray& compressed)
{
    z_stream zs{};
    if (inflateInit2(&zs, 31) != Z_OK)
        throw Exception(QStringLiteral("Impossibile inizializzare la decompressione gzip"));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    QByteArray out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_OK || rc == Z_STREAM_END)
            out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            rc = Z_BUF_ERROR; // the stream ended before its end marker
    }
    const QString message = zs.msg ? QString::fromLatin1(zs.msg) : QString::number(rc);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END)
        throw Exception(QStringLiteral("Dati gzip non validi: %1").arg(message));
    return out;
}

std::unique_ptr<TMainComponentMobileCardModel> MobileCardFromQRCode(const QString& qrText)
{
    if (qrText.trimmed().isEmpty())
        throw Exception(QStringLiteral("The string is empty!"));
    QString lines;
    for (int i = 0; i < qrText.size(); i += 76) {
        lines += QStringView(qrText).mid(i, 76);
        lines += u"\r\n";
    }
    const QByteArray compressed = Base64DecodeToBytes(EncodeCodePage(lines, CodePage::Windows1252));
    try {
        return MobileCardFromJson(payloadText(GzipInflate(compressed)));
    } catch (const std::exception&) {
        // Not a compressed payload: the code held the JSON itself.
    }
    return MobileCardFromJson(qrText);
}

std::unique_ptr<TMainComponentMobileCardModel> MobileCardFromJson(const QString& jsonText)
{
    TJsonSerializer serializer(MobileCardModelsUnit);
    auto model = serializer.Deserialize<TMainComponentMobileCardModel>(jsonText);
    model->Components.clear();
    const std::optional<JsonValue> parsed = JsonValue::tryParse(jsonText);
    if (!parsed)
        return model; // only an empty text gets here: Deserialize refused any other
    const JsonValue* components = parsed->find(u"Components");
    if (!components)
        return model;
    if (!components->isArray())
        throw Exception(QStringLiteral("Invalid class typecast"));
    for (int i = 0; i < components->count(); ++i)
        model->Components.push_back(serializer.Deserialize<TComponentMobileCardModel>(components->at(i).toJSON()));
    return model;
}

} // namespace variz
