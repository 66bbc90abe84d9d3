#include "common/xml/xmlroutines.h"

#include "common/core/errors.h"

namespace variz {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

bool IsXMLIdentifier(const QString& name)
{
    if (name.isEmpty() || !isAsciiLetter(name.at(0)))
        return false;
    for (qsizetype i = 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u':' && c != u'_')
            return false;
    }
    return true;
}

QString XMLEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1String("&amp;");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

QString XMLUnescape(const QString& text)
{
    // The order matters: "&amp;lt;" must come out as "&lt;", not as "<".
    QString out = text;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
    out.replace(QLatin1String("&amp;"), QLatin1String("&"), Qt::CaseInsensitive);
    return out;
}

QString TrimControl(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString StripXMLPrologAndComments(const QString& text)
{
    QString rest = TrimControl(text);
    if (rest.startsWith(QLatin1String("<?"))) {
        const qsizetype close = rest.indexOf(QLatin1String("?>"));
        if (close >= 0)
            rest = rest.mid(close + 2);
    }
    QString out;
    for (;;) {
        const qsizetype open = rest.indexOf(QLatin1String("<!--"));
        if (open < 0) {
            out += rest;
            break;
        }
        out += rest.left(open);
        const qsizetype close = rest.indexOf(QLatin1String("-->"), open);
        if (close < 0)
            break;
        rest = rest.mid(close + 3);
    }
    return out;
}

TDateTime XMLDateToDate(const QString& text)
{
    bool digits = text.size() == 8;
    for (qsizetype i = 0; digits && i < text.size(); ++i)
        digits = text.at(i) >= u'0' && text.at(i) <= u'9';
    TDateTime result = 0;
    if (!digits
        || !TryEncodeDate(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt(), result))
        throw EConvertError(QStringLiteral("XMLDate \"%1\" non valida!").arg(text));
    return result;
}

} // namespace variz
