#include "hotel/fiscal/ecr/ecrcampi.h"

namespace variz {

namespace {

QString SenzaControlli(QString testo)
{
    for (QChar& c : testo)
        if (c.unicode() < 32 || c.unicode() == 127)
            c = u' ';
    return testo;
}

} // namespace

QString CampoMicrelec(const QString& testo)
{
    QString t = SenzaControlli(testo);
    t.replace(u'/', u'-');
    return t;
}

QString ImportoTestoECRLocale(Currency importo, QChar separatore)
{
    QString t = importo.toString();
    const qsizetype p = t.indexOf(u'.');
    if (p < 0)
        return t + separatore + QStringLiteral("00");
    t[p] = separatore;
    if (t.size() - p - 1 < 2)
        t += u'0';
    return t;
}

QString TestoEpsonXml(const QString& testo)
{
    return SenzaControlli(testo);
}

QString AttributoEpsonXml(const QString& testo)
{
    return SenzaControlli(testo).toHtmlEscaped();
}

} // namespace variz
