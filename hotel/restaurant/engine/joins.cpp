// Joining tables for one party and detaching them again. A join lives in TAVOLI only: the
// joined table points to its main table (TAVPRINC) and carries the mark -2 in PROGR.
#include "common/core/errors.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_valori.h"

namespace variz {

using namespace rist;

void TdmRist::collega_tavolo(int principale, int secondario)
{
    verifica_nessun_tavolo_aperto();
    verifica_tavolo_libero(principale, true);
    if (principale == secondario)
        return;
    verifica_tavolo_libero(secondario, false);
    if (!tbTavoli[QStringLiteral("PROGR")].isNull())
        throw Exception(QStringLiteral("Il tavolo %1 non è vuoto").arg(secondario));
    WriteLog(QStringLiteral("Collegato il tavolo %1 al tavolo %2").arg(principale).arg(secondario));
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET LCORRENTE = NULL, TAVPRINC = :PRINCIPALE, PROGR = -2 WHERE CODICE = :SECONDARIO"),
              {{QStringLiteral("PRINCIPALE"), principale}, {QStringLiteral("SECONDARIO"), secondario}});
    // Joins stay one level deep: the tables joined to the secondary follow it.
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET TAVPRINC = :PRINCIPALE WHERE TAVPRINC = :SECONDARIO"),
              {{QStringLiteral("PRINCIPALE"), principale}, {QStringLiteral("SECONDARIO"), secondario}});
    posizionaTavolo(secondario);
}

void TdmRist::scollega_tavolo(int tavolo, bool doCheck)
{
    if (doCheck) {
        verifica_nessun_tavolo_aperto();
        verifica_tavolo_libero(tavolo, false);
    }
    if (tbTavoli[QStringLiteral("TAVPRINC")].isNull())
        throw Exception(QStringLiteral("Il tavolo %1 non è collegato").arg(tavolo));
    WriteLog(QStringLiteral("Scollegato il tavolo %1").arg(tavolo));
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET TAVPRINC = NULL, PROGR = NULL WHERE CODICE = :CODICE"),
              {{QStringLiteral("CODICE"), tavolo}});
    posizionaTavolo(tavolo);
}

} // namespace variz
