#include "common/db/likepattern.h"

namespace variz {

namespace {

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text.toUpper()) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

QString LikeEscapeClause() { return QStringLiteral(" ESCAPE '\\'"); }

QString LikePrefix(const QString& text) { return escaped(text) + u'%'; }

QString LikeContains(const QString& text) { return u'%' + escaped(text) + u'%'; }

} // namespace variz
