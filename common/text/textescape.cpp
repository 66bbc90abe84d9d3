#include "common/text/textescape.h"

namespace variz {

namespace {

// The escape of c by mode: open + "$" + two or more hex digits + close, open + decimal +
// close, one blank, the replacement text, or nothing.
void appendEscaped(QString& out, char16_t c, int mode, const QString& replacement, QStringView open,
                   QStringView close)
{
    switch (mode) {
    case EscapeHex:
        out += open;
        out += u'$';
        out += QString::number(c, 16).toUpper().rightJustified(2, u'0');
        out += close;
        break;
    case EscapeDecimal:
        out += open;
        out += QString::number(c);
        out += close;
        break;
    case EscapeBlank:
        out += u' ';
        break;
    case EscapeReplacement:
        out += replacement;
        break;
    default:
        break;
    }
}

} // namespace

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
        appendEscaped(result, c, mode, replacement, u"[", u"]");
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
        appendEscaped(result, ch.unicode(), mode, replacement, u"#", u"");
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
