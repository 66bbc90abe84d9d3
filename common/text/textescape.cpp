#include "common/text/textescape.h"

namespace variz {

QString ShowControlChars(const QString& text, int mode, const QString& replacement, bool pairs)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 31) {
            result += text[i];
            continue;
        }
        switch (mode) {
        case EscapeHex:
            result += QStringLiteral("[$") + QString::number(c, 16).toUpper().rightJustified(2, u'0') + u']';
            break;
        case EscapeDecimal:
            result += u'[' + QString::number(c) + u']';
            break;
        case EscapeBlank:
            result += u' ';
            break;
        case EscapeReplacement:
            result += replacement;
            break;
        default:
            break;
        }
        if (pairs && i + 1 < text.size()) {
            const char16_t next = text[i + 1].unicode();
            if ((c == u'\r' && next == u'\n') || (c == u'\n' && next == u'\r'))
                ++i;
        }
    }
    return result;
}

QString EscapeChars(const QString& text, const QString& set, int mode, const QString& replacement)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        if (!set.contains(ch)) {
            result += ch;
            continue;
        }
        switch (mode) {
        case EscapeHex:
            result += QStringLiteral("#$") + QString::number(ch.unicode(), 16).toUpper().rightJustified(2, u'0');
            break;
        case EscapeDecimal:
            result += u'#' + QString::number(ch.unicode());
            break;
        case EscapeBlank:
            result += u' ';
            break;
        case EscapeReplacement:
            result += replacement;
            break;
        default:
            break;
        }
    }
    return result;
}

QString FileNameForbiddenChars()
{
    return QStringLiteral("\\/:*?\"<>|");
}

QString TogliAmpersand(const QString& text)
{
    QString result = text;
    const qsizetype at = result.indexOf(u'&');
    if (at >= 0)
        result.remove(at, 1);
    return result;
}

} // namespace variz
