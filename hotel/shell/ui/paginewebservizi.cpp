#include "hotel/shell/ui/paginewebservizi.h"
#include "common/core/errors.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/shell/look/servizimain.h"
#include <QDesktopServices>
#include <QUrl>

namespace variz::shell {

namespace {

bool apri(const TParametriAzienda& parametri, const QString& chiaveIndirizzo, const QString& percorso)
{
    const QString indirizzo = IndirizzoPaginaServizio(parametri.GetStringParam(chiaveIndirizzo, QString()).trimmed(), percorso);
    const QUrl url(indirizzo, QUrl::StrictMode);
    if (indirizzo.isEmpty() || !url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        throw Exception(QStringLiteral("Indirizzo web del servizio non impostato!"));
    return QDesktopServices::openUrl(url);
}

} // namespace

bool ApriTablora(const TParametriAzienda& parametri)
{
    return apri(parametri, QStringLiteral("HR_Tablora_IndirizzoWeb"),
                PercorsoPlannerTablora(parametri.GetStringParam(QStringLiteral("HR_Tablora_NomeStruttura"), QString()),
                                       parametri.GetIntParam(QStringLiteral("HR_Tablora_ModalitaWebView"), 0)));
}

bool ApriPaginaNimbara(const TParametriAzienda& parametri, const QString& percorso)
{
    return apri(parametri, QStringLiteral("HR_Nimbara_IndirizzoWeb"), percorso);
}

} // namespace variz::shell
