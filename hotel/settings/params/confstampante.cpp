#include "hotel/settings/params/confstampante.h"

namespace variz {

void TConfStampante::SetValues(const QString& paramName, const QString& paramValue)
{
    p_ParamList.SetValue(paramName, paramValue);
}

QString TConfStampante::GetValues(const QString& paramName) const
{
    return p_ParamList.Value(paramName);
}

bool IsControlSequenceParam(const QString& paramName)
{
    static const QStringList names = {
        QStringLiteral("PICA"), QStringLiteral("ELITE"), QStringLiteral("COMPRESSO_ON"),
        QStringLiteral("COMPRESSO_OFF"), QStringLiteral("ESPANSO_ON"), QStringLiteral("ESPANSO_OFF"),
        QStringLiteral("GRASSETTO_ON"), QStringLiteral("GRASSETTO_OFF"),
    };
    return names.contains(paramName, Qt::CaseSensitive);
}

QStringList GetCharCodes(const QString& sequence)
{
    QStringList codes;
    for (const QChar c : sequence)
        codes.append(QString::number(c.unicode()));
    while (codes.size() < 5)
        codes.append(QString());
    return codes;
}

} // namespace variz
