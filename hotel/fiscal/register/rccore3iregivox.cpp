#include "hotel/fiscal/register/rccore3iregivox.h"
#include <cstdint>

namespace variz {

QString ThreeIErrorText(int code)
{
    static const char* const texts[] = {
        "Ok", "Errore socket", "Hostname non risolto", "Indirizzo IP non valido",
        "Socket già aperta", "Rete non disponibile", "Errore di timeout", "Trasferimento fallito",
        "Request ID non valido", "Filename non valido", "File non trovato", "Filesize non valido",
        "Errore durante la creazione del file", "Errore Reg", "Reg non disponibile", "Già connesso",
        "Connessione fallita", "Connessione chiusa", "Risposta non valida"};
    const int low = int8_t(uint8_t(code & 0xFF));
    const QString text = (low <= 0 && low >= -18) ? QString::fromUtf8(texts[-low])
                                                  : QStringLiteral("Sconosciuto");
    return text + QStringLiteral(" (Errore %1)").arg(code);
}

QString TRCCore3IRegivox::BuildLastErrorMessage() const
{
    return ThreeIErrorText(FLastErrorCode);
}

} // namespace variz
