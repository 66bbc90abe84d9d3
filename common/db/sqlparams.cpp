#include "common/db/sqlparams.h"

namespace variz {

namespace {

bool identStart(QChar c) { return c.isLetter() || c == u'_'; }
bool identPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

QChar closingOf(QChar open)
{
    switch (open.unicode()) {
    case '(': return u')';
    case '[': return u']';
    case '{': return u'}';
    case '<': return u'>';
    default: return open;
    }
}

} // namespace

SqlParams SqlParams::parse(const QString& text)
{
    SqlParams r;
    r.sql.reserve(text.size());
    const int n = int(text.size());
    int i = 0;
    int words = 0;
    QString first;
    bool block = false;     // EXECUTE BLOCK: markers only in its header
    int depth = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n && text[j] != c)
                ++j;
            r.sql += text.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if ((c == u'q' || c == u'Q') && i + 2 < n && text[i + 1] == u'\''
            && (i == 0 || !identPart(text[i - 1]))) {
            // q'{...}': the string ends at the closing delimiter followed by a quote.
            const QChar close = closingOf(text[i + 2]);
            int j = i + 3;
            while (j + 1 < n && !(text[j] == close && text[j + 1] == u'\''))
                ++j;
            const int end = std::min(n, j + 2);
            r.sql += text.mid(i, end - i);
            i = end;
            continue;
        }
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            int j = text.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            r.sql += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            int j = text.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            r.sql += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (identStart(c)) {
            int j = i + 1;
            while (j < n && identPart(text[j]))
                ++j;
            const QString word = text.mid(i, j - i).toUpper();
            ++words;
            if (words == 1) {
                first = word;
                if (first == u"CREATE" || first == u"ALTER" || first == u"RECREATE") {
                    // DDL: no parameters, and ":x" in a PSQL body is a variable.
                    r.sql += text.mid(i);
                    return r;
                }
            } else if (words == 2 && first == u"EXECUTE" && word == u"BLOCK") {
                block = true;
            } else if (block && depth == 0 && word == u"AS") {
                r.sql += text.mid(i);
                return r;
            }
            r.sql += text.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u'?') {
            r.markers.append(QString());
            r.sql += c;
            ++i;
            continue;
        }
        if (c == u':' && i + 1 < n && identStart(text[i + 1])) {
            int j = i + 2;
            while (j < n && identPart(text[j]))
                ++j;
            r.markers.append(text.mid(i + 1, j - i - 1).toUpper());
            r.sql += u'?';
            i = j;
            continue;
        }
        r.sql += c;
        ++i;
    }
    return r;
}

} // namespace variz
