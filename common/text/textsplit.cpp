#include "common/text/textsplit.h"

namespace variz {

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= 32;
}

QString trimBlanks(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isTrimmed(text[from]))
        ++from;
    while (to > from && isTrimmed(text[to - 1]))
        --to;
    return text.mid(from, to - from).toString();
}

} // namespace

TStringArray SplitQuotedString(const QString& text, QChar separator, QChar escape,
                               bool escapeOnlyBeforeSeparator)
{
    TStringArray result{QString()};
    qsizetype start = 0;
    bool literal = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == separator && !literal) {
            result.last() += QStringView(text).mid(start, i - start);
            result.append(QString());
            start = i + 1;
        } else if (c == escape && !escape.isNull() && !literal
                   && (!escapeOnlyBeforeSeparator || (i + 1 < n && text[i + 1] == separator))) {
            result.last() += QStringView(text).mid(start, i - start);
            start = i + 1;
            literal = true;
        } else {
            literal = false;
        }
    }
    result.last() += QStringView(text).mid(start);
    return result;
}

TStringArray WrapLines(const QString& text, int width)
{
    TStringArray result;
    if (width < 1) {
        const QString whole = trimBlanks(text);
        if (!whole.isEmpty())
            result.append(whole);
        return result;
    }
    const qsizetype n = text.size();
    qsizetype pos = 0;
    for (;;) {
        while (pos < n && text[pos] == u' ')
            ++pos;
        if (pos >= n)
            break;
        qsizetype end = qMin(pos + width - 1, n - 1);
        while (end < n - 1 && text[end + 1] != u' ' && end >= pos)
            --end;
        if (end < pos)
            end = pos + width - 1;
        const QString line = trimBlanks(QStringView(text).mid(pos, end - pos + 1));
        result.append(line);
        pos = end + 1;
    }
    return result;
}

QString ConcatSep(const QString& first, const QString& second, const QString& separator)
{
    if (!first.isEmpty() && !second.isEmpty())
        return first + separator + second;
    return first + second;
}

} // namespace variz
