#include "hotel/shell/avvio/sessionid.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/text/crc32.h"
#include <QUuid>

namespace variz {

uint32_t SessionIDDa(const QString& guid, const QString& nomePostazione, TDateTime adesso)
{
    QString testo = guid + nomePostazione + FloatToStr(adesso, TFormatSettings::Italian());
    uint32_t crc = CalcCRC32(testo.toUtf8());
    while (crc == 0 || crc == 0xFFFFFFFFu) {
        testo += QChar(0xFF);
        crc = CalcCRC32(testo.toUtf8());
    }
    return crc;
}

uint32_t GeneraSessionID(const QString& nomePostazione)
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        throw Exception(QStringLiteral("Impossibile creare un ID sessione valido."));
    return SessionIDDa(guid.toString(QUuid::WithBraces).toUpper(), nomePostazione, Now());
}

} // namespace variz
