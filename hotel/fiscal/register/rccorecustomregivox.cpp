#include "hotel/fiscal/register/rccorecustomregivox.h"

namespace variz {

QString TRCCoreCustomRegivox::BuildLastErrorMessage() const
{
    QString text;
    switch (FLastErrorCode) {
    case 0: return QString();
    case 16: text = QStringLiteral("Il coperchio della stampante è aperto oppure la carta è esaurita."); break;
    case 45: text = QStringLiteral("Impossibile stabilire comunicazione: è già aperta una comunicazione seriale."); break;
    case 47: text = QStringLiteral("Il registratore di cassa potrebbe essere al momento in uso; riprovare."); break;
    case 256: text = QStringLiteral("Errore di sistema."); break;
    case 65536: text = QStringLiteral("Comando sconosciuto."); break;
    case 65537: text = QStringLiteral("Errore durante l'apertura dell'oggetto richiesto."); break;
    case 65538: text = QStringLiteral("Errore durante la lettura dell'oggetto richiesto."); break;
    case 65540: text = QStringLiteral("Dati corrotti."); break;
    case 65541: text = QStringLiteral("Errore nel comando della funzione esportata."); break;
    case 65542: text = QStringLiteral("Protocollo della stampante non corretto (non è Custom DLL)."); break;
    case 65543: text = QStringLiteral("Errore di comunicazione."); break;
    default: text = QStringLiteral("Errore sconosciuto."); break;
    }
    return text + QStringLiteral(" (Errore %1)").arg(FLastErrorCode);
}

} // namespace variz
