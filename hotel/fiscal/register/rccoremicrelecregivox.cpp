#include "hotel/fiscal/register/rccoremicrelecregivox.h"
#include <cstdint>

namespace variz {

QString TRCCoreMicrelecRegivox::BuildLastErrorMessage() const
{
    QString text;
    switch (int8_t(uint8_t(FLastErrorCode & 0xFF))) {
    case 0: text = QStringLiteral("Ok"); break;
    case 1: case 2: case 3: case 4: case 6: text = QStringLiteral("Comando non valido"); break;
    case 5: text = QStringLiteral("Reparto non valido"); break;
    case 9: text = QStringLiteral("Aliquota Iva non valida"); break;
    case 12: text = QStringLiteral("Pagamento non valido"); break;
    case 44: text = QStringLiteral("Fine carta"); break;
    case -1:
        text = QStringLiteral("Impossibile stabilire la connessione. Risposta non corretta della parte "
                              "connessa dopo l'intervallo di tempo oppure mancata risposta dall'host collegato");
        break;
    default: text = QStringLiteral("Sconosciuto"); break;
    }
    return text + QStringLiteral(" (Errore %1)").arg(FLastErrorCode);
}

} // namespace variz
