#include "hotel/shell/avvio/rigacomando.h"

namespace variz {

namespace {

// "--x" is the same switch as "/x".
QString normalizza(const QString& argomento)
{
    if (argomento.startsWith(QStringLiteral("--")))
        return u'/' + argomento.mid(2);
    return argomento;
}

} // namespace

TRigaComando TRigaComando::Leggi(const QStringList& arguments)
{
    TRigaComando r;
    for (const QString& originale : arguments) {
        const QString arg = normalizza(originale);
        const QString s = arg.toLower();
        const QString prefisso = s.left(3);
        const QString valore = arg.mid(3);
        if (s == QLatin1String("/extra"))
            r.extra = true;
        else if (s == QLatin1String("/terminal"))
            r.terminalUser = true;
        else if (s == QLatin1String("/nohost"))
            r.noHost = true;
        else if (s == QLatin1String("/nobanner"))
            r.noBanner = true;
        else if (s == QLatin1String("/nomessage"))
            r.noMessage = true;
        else if (s == QLatin1String("/logmenu"))
            r.logMenu = true;
        else if (s == QLatin1String("/logcsepauto"))
            r.logCSepAuto = true;
        else if (s == QLatin1String("/noconfvivanbr"))
            r.noConfVivaNBR = true;
        else if (s == QLatin1String("/headless"))
            r.headless = true;
        else if (s == QLatin1String("/exitafterstart"))
            r.exitAfterStart = true;
        else if (prefisso == QLatin1String("/u:"))
            r.utente = valore;
        else if (prefisso == QLatin1String("/a:"))
            r.azienda = valore;
        else if (prefisso == QLatin1String("/p:"))
            r.prgVersion = valore;
        else if (prefisso == QLatin1String("/h:"))
            r.hostname = valore;
    }
    return r;
}

} // namespace variz
