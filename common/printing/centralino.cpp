#include "common/printing/centralino.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/db/dbfilesystem.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace variz {

QString FormatMaschera(const QString& maschera, const QList<Variant>& args)
{
    if (args.size() % 2 != 0)
        throw Exception(QStringLiteral("Internal error"));
    QString out;
    qsizetype i = 0;
    while (i < maschera.size()) {
        const QChar c = maschera[i];
        const char16_t low = c.unicode() & 0xFF;
        if (low == u's' || low == u'e' || low == u't') {
            out += QChar(low == u's' ? 2 : low == u'e' ? 3 : 8);
            ++i;
            continue;
        }
        qsizetype pair = -1;
        for (qsizetype k = 0; k < args.size() && pair < 0; k += 2) {
            const QString letter = args[k].toString();
            if (!letter.isEmpty() && (letter[0].unicode() & 0xFF) == low)
                pair = k;
        }
        if (pair < 0) {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = 0;
        while (i + j < maschera.size() && maschera[i + j] == c)
            ++j;
        i += j;
        const Variant& value = args[pair + 1];
        if (value.type() == Variant::Type::Int) {
            const qint64 n = value.toInt64();
            // At least j digits, as a precision: a sign comes in front of them.
            const QString digits = QString::number(n < 0 ? -n : n).rightJustified(j, u'0');
            out += n < 0 ? QStringLiteral("-") + digits : digits;
        } else if (value.type() == Variant::Type::Text) {
            out += value.toString().leftJustified(j, u' ', true);
        }
    }
    return out;
}

int MappaInternoCentralino(Connection& connection, const QString& azienda, int camera)
{
    try {
        TDBFileSystem files(connection);
        const QString nome = QStringLiteral("MapCentr.txt");
        if (!files.DBFileExists(nome, Variant(azienda), Variant::null(), true, 1))
            return camera;
        const QString text = DecodeCodePage(files.ReadDBFile(nome, Variant(azienda), Variant::null(), true, 1),
                                            CodePage::Windows1252);
        const QString key = QString::number(camera);
        for (QString line : text.split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0 || line.left(eq) != key)
                continue;
            bool ok = false;
            const int interno = line.mid(eq + 1).trimmed().toInt(&ok);
            return ok ? interno : camera;
        }
    } catch (const std::exception&) {
        // Any failure leaves the room number as the extension: the command still goes out.
    }
    return camera;
}

void AccodaFileCentralino(const QString& cartella, const QString& comando, const QString& nomeFile)
{
    const QString path = cartella + u'/' + nomeFile + QStringLiteral(".OUT");
    QByteArray content;
    if (QFile::exists(path)) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Impossibile leggere il file del centralino %1: %2").arg(path, in.errorString()));
        content = in.readAll();
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += "\r\n";
    }
    content += EncodeCodePage(comando, CodePage::Windows1252) + "\r\n";
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file del centralino %1: %2").arg(path, out.errorString()));
}

void InviaCapto32(const QString&)
{
    throw Exception(QStringLiteral("Capto32 non è in esecuzione"));
}

} // namespace variz
