#include "common/db/namevaluefile.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include <QFile>
#include <QSaveFile>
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

// Whether line (trimmed) is "name = ..." outside a section header.
bool isLineOf(QStringView line, QStringView name)
{
    if (line.startsWith(u'['))
        return false;
    const qsizetype eq = line.indexOf(u'=');
    return eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0;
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
        if (!isLineOf(line, wanted))
            continue;
        if (found)
            *found = true;
        return line.mid(line.indexOf(u'=') + 1).trimmed().toString();
    }
    return {};
}

void WriteNameValue(const QString& fileName, const QString& name, const QString& value)
{
    QString text;
    QFile in(fileName);
    if (in.open(QIODevice::ReadOnly))
        text = decode(in.readAll());
    const QString newline = text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = text.split(newline);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString wanted = name.trimmed();
    const QString line = wanted + u'=' + value.trimmed();
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (!isLineOf(QStringView(lines[i]).trimmed(), wanted))
            continue;
        if (value.trimmed().isEmpty())
            lines.removeAt(i);
        else
            lines[i] = line;
        done = true;
    }
    if (!done && !value.trimmed().isEmpty())
        lines << line;
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write((lines.join(newline) + newline).toUtf8()) < 0 || !out.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(fileName, out.errorString()));
}

} // namespace variz
