#include "hotel/settings/schema/sqlscript.h"
#include "common/db/connection.h"
#include "common/db/transaction.h"
#include <QRegularExpression>

namespace variz {

namespace {

// "SET TERM <new> <old>" with the old terminator already removed; returns the new one.
bool parseSetTerm(const QString& stmt, QString& newTerm)
{
    static const QRegularExpression re(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(stmt.trimmed());
    if (!m.hasMatch())
        return false;
    newTerm = m.captured(1);
    return true;
}

bool isCommit(const QString& stmt)
{
    static const QRegularExpression re(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    return re.match(stmt.trimmed()).hasMatch();
}

// The statement without leading comments and blanks: empty when only comments remain.
QString stripLeading(const QString& s)
{
    int i = 0;
    const int n = int(s.size());
    for (;;) {
        while (i < n && s.at(i).isSpace())
            ++i;
        if (i + 1 < n && s.at(i) == u'/' && s.at(i + 1) == u'*') {
            const int end = int(s.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else if (i + 1 < n && s.at(i) == u'-' && s.at(i + 1) == u'-') {
            const int end = int(s.indexOf(u'\n', i));
            i = end < 0 ? n : end + 1;
        } else {
            break;
        }
    }
    return s.mid(i).trimmed();
}

} // namespace

std::vector<SqlScript::Item> SqlScript::parse(const QString& script)
{
    std::vector<Item> items;
    QString term = QStringLiteral(";");
    QString current;
    int line = 1;
    int startLine = 1;
    const int n = int(script.size());
    auto flush = [&](bool atEnd) {
        const QString stmt = stripLeading(current);
        current.clear();
        if (stmt.isEmpty())
            return;
        QString newTerm;
        if (parseSetTerm(stmt, newTerm)) {
            term = newTerm;
            return;
        }
        Item it;
        it.kind = isCommit(stmt) ? Item::Commit : Item::Statement;
        it.sql = stmt;
        it.line = startLine;
        items.push_back(it);
        (void)atEnd;
    };
    int i = 0;
    bool blank = true; // nothing but blanks and comments since the last statement
    while (i < n) {
        const QChar c = script.at(i);
        if (blank && !c.isSpace())
            startLine = line;
        if (c == u'\'' || c == u'"') {
            const int end = int(script.indexOf(c, i + 1));
            // A doubled quote inside is two adjacent quoted parts: the loop handles it.
            const int stop = end < 0 ? n : end + 1;
            const QString part = script.mid(i, stop - i);
            line += int(part.count(u'\n'));
            current += part;
            i = stop;
            blank = false;
            continue;
        }
        if (c == u'/' && i + 1 < n && script.at(i + 1) == u'*') {
            const int end = int(script.indexOf(QStringLiteral("*/"), i + 2));
            const int stop = end < 0 ? n : end + 2;
            const QString part = script.mid(i, stop - i);
            line += int(part.count(u'\n'));
            current += part;
            i = stop;
            continue;
        }
        if (c == u'-' && i + 1 < n && script.at(i + 1) == u'-') {
            const int end = int(script.indexOf(u'\n', i));
            const int stop = end < 0 ? n : end;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (QStringView(script).mid(i, term.size()) == term) {
            const int length = int(term.size()); // the statement may change the terminator
            flush(false);
            i += length;
            blank = true;
            continue;
        }
        if (c == u'\n')
            ++line;
        if (!c.isSpace())
            blank = false;
        current += c;
        ++i;
    }
    flush(true);
    return items;
}

void SqlScript::run(const std::vector<Item>& items, Connection& connection, Transaction& transaction,
                    const std::function<void(const Item&)>& onStatement)
{
    for (const Item& it : items) {
        if (onStatement)
            onStatement(it);
        if (it.kind == Item::Commit) {
            transaction.commit();
            transaction.start();
        } else {
            connection.executeImmediate(it.sql, &transaction);
        }
    }
}

} // namespace variz
