#include "common/text/codificatesto.h"

namespace variz {

QString CodificaTesto(const QString& text)
{
    const qsizetype n = text.size();
    QString result(2 * n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned b = text[i].unicode() & 0xFF;
        result[i] = QChar(char16_t(65 + (b >> 4)));
        result[n + i] = QChar(char16_t(65 + (b & 15)));
    }
    return result;
}

QString DecodificaTesto(const QString& encoded)
{
    const qsizetype n = encoded.size() / 2;
    QString result(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const int h = encoded[i].unicode() & 0xFF;
        const int l = encoded[n + i].unicode() & 0xFF;
        result[i] = QChar(char16_t(unsigned((h - 65) * 16 + (l - 65)) & 0xFF));
    }
    return result;
}

} // namespace variz
