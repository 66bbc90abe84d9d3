#include "common/services/placeholderwebcheckin.h"

namespace variz {

QString ValorePlaceholderWebCheckin(const QString& placeholder, const DatiWebCheckin& data)
{
    const QString name = placeholder.toLower();
    if (name == QStringLiteral("cognome"))
        return data.cognome;
    if (name == QStringLiteral("nome"))
        return data.nome;
    if (name == QStringLiteral("email"))
        return data.email;
    if (name == QStringLiteral("webcheckin_reservationid"))
        return QString::number(data.reservationId);
    if (name == QStringLiteral("webcheckin_reservationtoken"))
        return data.reservationToken;
    if (name == QStringLiteral("webcheckin_url"))
        return data.url;
    return u'<' + name + u'>';
}

} // namespace variz
