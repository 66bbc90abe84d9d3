#include "hotel/fiscal/ecr/testiecr.h"

namespace variz {

QString SpaziECR(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

QString ImportoTestoECR(Currency importo, QChar separatore)
{
    // Shortest decimal form of the exact value: no double, no process locale.
    int64_t raw = importo.raw();
    const bool negativo = raw < 0;
    if (negativo)
        raw = -raw;
    QString s = QString::number(raw / 10000);
    QString dec = QStringLiteral("%1").arg(raw % 10000, 4, 10, QLatin1Char('0'));
    while (!dec.isEmpty() && dec.endsWith(u'0'))
        dec.chop(1);
    if (dec.size() < 2)
        dec += QString(2 - dec.size(), u'0');
    s += separatore + dec;
    return negativo ? u'-' + s : s;
}

int64_t CentesimiECR(Currency importo)
{
    return importo.raw() / 100;
}

int64_t CentesimiPariECR(Currency importo)
{
    const int64_t raw = importo.raw();
    int64_t q = raw / 100, r = raw % 100;
    if (r < 0) {
        r += 100;
        --q;
    }
    if (r > 50 || (r == 50 && q % 2 != 0))
        ++q;
    return q;
}

QString CampoECR(const QString& testo, TCampoECR campo)
{
    QString s = testo;
    for (QChar& c : s) {
        bool via = c.unicode() < 32 || c.unicode() == 127 || c == QChar(0x2028) || c == QChar(0x2029) ||
                   (c.unicode() >= 0x80 && c.unicode() < 0xA0);
        switch (campo) {
        case TCampoECR::Fisso:
            break;
        case TCampoECR::Virgolette:
            via = via || c == u'"';
            break;
        case TCampoECR::Apostrofi:
            via = via || c == u'\'';
            break;
        case TCampoECR::Parentesi:
            via = via || c == u'(' || c == u')';
            break;
        case TCampoECR::Tag:
            via = via || c == u'<' || c == u'>';
            break;
        }
        if (via)
            c = u' ';
    }
    return s;
}

QString CampoFissoECR(const QString& testo, int larghezza)
{
    return CampoECR(testo, TCampoECR::Fisso).left(larghezza).leftJustified(larghezza, u' ');
}

QString CampoMicrelec(const QString& testo)
{
    return CampoECR(testo, TCampoECR::Fisso).replace(u'/', u'-');
}

QString TestoEpsonXml(const QString& testo)
{
    return CampoECR(testo, TCampoECR::Fisso);
}

QString AttributoEpsonXml(const QString& testo)
{
    return CampoECR(testo, TCampoECR::Fisso).toHtmlEscaped();
}

} // namespace variz
