// Joining tables for one party and detaching them again. A join lives in TAVOLI only: the
// joined table points to its main table (TAVPRINC) and carries the mark -2 in PROGR.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "hotel/restaurant/engine/tables_impostazioni.h"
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
    if (AziendaBool(QStringLiteral("HR_Tablora_Attivo"), false))
        updateTablesReservationTLR(principale);
}

void TdmRist::scollega_tavolo(int tavolo, bool doCheck)
{
    if (doCheck) {
        verifica_nessun_tavolo_aperto();
        verifica_tavolo_libero(tavolo, false);
    }
    if (tbTavoli[QStringLiteral("TAVPRINC")].isNull())
        throw Exception(QStringLiteral("Il tavolo %1 non è collegato").arg(tavolo));
    const int principale = tbTavoli[QStringLiteral("TAVPRINC")].asInteger();
    WriteLog(QStringLiteral("Scollegato il tavolo %1").arg(tavolo));
    eseguiSql(QStringLiteral("UPDATE TAVOLI SET TAVPRINC = NULL, PROGR = NULL WHERE CODICE = :CODICE"),
              {{QStringLiteral("CODICE"), tavolo}});
    posizionaTavolo(tavolo);
    if (AziendaBool(QStringLiteral("HR_Tablora_Attivo"), false))
        updateTablesReservationTLR(principale);
}

// The booking service learns the tables of the main table's reservation (none: nothing to
// tell); its refusal is logged and the join or detach stays done.
void TdmRist::updateTablesReservationTLR(int principale)
{
    Statement t(DBAzienda(), QStringLiteral("SELECT IDPRZTLR, POSTI, NOTEMAPPA FROM TAVOLI WHERE CODICE = :CODICE"),
                &trTavoli());
    t.setParam(QStringLiteral("CODICE"), principale);
    t.execute();
    if (!t.hasRow() || t.field(0).isNull() || Intero64(t.field(0)) == 0)
        return;
    int64_t id = Intero64(t.field(0));
    ClientPostReservationTLR(Intero(t.field(1)), Testo(t.field(2)), posizioniTavoloUnito(principale), id);
}

QStringList TdmRist::posizioniTavoloUnito(int principale)
{
    QStringList posizioni;
    Cursor c(DBAzienda(),
             QStringLiteral("SELECT POSIZIONE FROM TAVOLI WHERE CODICE = :CODICE OR TAVPRINC = :CODICE\n"
                            "ORDER BY CASE WHEN CODICE = :CODICE THEN 0 ELSE 1 END, CODICE"),
             &trTavoli());
    c.setParam(QStringLiteral("CODICE"), principale);
    for (c.open(); !c.eof(); c.next())
        posizioni << Testo(c.field(0));
    return posizioni;
}

} // namespace variz
