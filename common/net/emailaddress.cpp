#include "common/net/emailaddress.h"
#include <QRegularExpression>

namespace variz {

namespace {

const QRegularExpression& pattern()
{
    static const QString atext = QStringLiteral(R"([a-z0-9!#$%&'*+\-/=?^_`{|}~])");
    static const QString quoted = QStringLiteral(R"("(?:[\x{01}-\x{21}\x{23}-\x{5b}\x{5d}-\x{7f}]|\\[\x{01}-\x{7f}])*")");
    static const QString octet = QStringLiteral(R"((?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9]))");
    static const QString label = QStringLiteral(R"([a-z0-9](?:[a-z0-9-]*[a-z0-9])?)");
    static const QString display = QStringLiteral("(?:(?:%1++|%2)[ \\t]*)*+(<)").arg(atext, quoted);
    static const QString local = QStringLiteral("(?:%1+(?:\\.%1+)*|%2)").arg(atext, quoted);
    static const QString literal =
        QStringLiteral(R"(\[(?:%1(?:\.%1){3}|[a-z0-9-]+:(?:[\x{01}-\x{5a}\x{5e}-\x{7f}]|\\[\x{01}-\x{7f}])+)\])")
            .arg(octet);
    static const QString domain = QStringLiteral("(?:(?:%1\\.)+[a-z]{2,}|%2)").arg(label, literal);
    static const QRegularExpression re(QStringLiteral("\\A(?:%1)?%2@%3(?(1)>)\\z").arg(display, local, domain),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

bool IsValidEmail(const QString& text)
{
    return !text.isEmpty() && pattern().match(text).hasMatch();
}

} // namespace variz
