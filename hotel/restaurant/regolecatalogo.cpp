#include "hotel/restaurant/regolecatalogo.h"
#include <QRegularExpression>

namespace variz {

QString FlagSiNo(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral(" ");
    const QChar first = text.at(0).toUpper();
    return first == u'S' || first == u'T' || first == u'V' || first == u'Y' ? QStringLiteral("S")
                                                                             : QStringLiteral(" ");
}

std::array<QString, 4> AnteprimaDescrizione(const QString& text, int width)
{
    std::array<QString, 4> out;
    if (text.isEmpty())
        return out;
    if (!text.contains(u'\n')) {
        out[0] = text.mid(0, width);
        out[1] = text.mid(width, width);
        return out;
    }
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    for (int i = 0; i < 4 && i < lines.size(); ++i)
        out[size_t(i)] = lines[i].trimmed().left(width);
    return out;
}

QString CodiceArticoloBase(int codice, bool alimento)
{
    return alimento ? QStringLiteral("AL-%1").arg(codice, 4, 10, QChar(u'0'))
                    : QStringLiteral("P-%1").arg(codice, 5, 10, QChar(u'0'));
}

QString CodiceArticoloSuccessivo(const QString& codice)
{
    if (!codice.isEmpty()) {
        const QChar last = codice.back();
        if (last >= u'a' && last <= u'y')
            return codice.left(codice.size() - 1) + QChar(last.unicode() + 1);
    }
    return codice + u'a';
}

} // namespace variz
