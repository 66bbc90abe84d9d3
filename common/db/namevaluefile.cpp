#include "common/db/namevaluefile.h"
#include "common/core/codepage.h"
#include <QFile>
#include <QStringDecoder>

namespace variz {

namespace {

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return DecodeCodePage(bytes, CodePage::Windows1252);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

QString ReadNameValue(const QString& fileName, const QString& name, bool* found)
{
    if (found)
        *found = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = decode(file.readAll());
    const QString wanted = name.trimmed();
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'['))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        if (found)
            *found = true;
        return line.mid(eq + 1).trimmed().toString();
    }
    return {};
}

} // namespace variz
