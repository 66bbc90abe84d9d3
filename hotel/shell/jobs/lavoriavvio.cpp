#include "hotel/shell/jobs/lavoriavvio.h"
#include "common/core/datetime.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include <QFileInfo>

namespace variz {

int AvviaApplicazioniAvvio(Connection& company, TProgrammiCompagni& programmi)
{
    Cursor c(company, QStringLiteral("SELECT TITOLO, PERCORSO, PARAMETRI FROM APPLICAZIONI WHERE ESEGUIAVVIO = 'S'"));
    int avviati = 0;
    for (c.open(); !c.eof(); c.next()) {
        const QString percorso = c.field(1).toString().trimmed();
        if (percorso.isEmpty())
            continue;
        // Known by its row: two rows may start one program with other parameters.
        const QString nome = QStringLiteral("APPLICAZIONI:%1|%2").arg(c.field(0).toString(), percorso);
        if (programmi.Avvia({nome, percorso, c.field(2).toString()}))
            ++avviati;
    }
    return avviati;
}

bool ImportSQLInRitardo(const QDateTime& adesso, const QDateTime& ultimaImportazione, int intervalloMin, int tolleranzaMin)
{
    return adesso > ultimaImportazione.addSecs(qint64(intervalloMin + tolleranzaMin) * 60);
}

bool VerificaSincronizzazioneImportSQL(const TImpostazioniTimer& imp, const QDateTime& adesso,
                                       const std::function<void(const QString&, const QString&)>& inviaMail,
                                       const QString& nomePostazione)
{
    bool ok = false;
    const double ultima = imp.Testo("HR_CITRINE_ImpLastSyncDate").trimmed().replace(u',', u'.').toDouble(&ok);
    const QDateTime quando = ToQDateTime(ok ? ultima : 0.0);
    if (!ImportSQLInRitardo(adesso, quando, imp.Intero("HR_CITRINE_ImpPianIntervalloMin", 0),
                            imp.Intero("HR_CITRINE_CheckSyncImportTolleranza", 120)))
        return false;
    if (imp.Si("HR_CITRINE_InvioEMailAttivo") && inviaMail)
        inviaMail(QStringLiteral("%1: Errore sincronizzazione import SQL Server").arg(nomePostazione),
                  QStringLiteral("La sincronizzazione dell'import SQL Server non è stata ultimata nell'arco della "
                                 "tolleranza impostata."));
    else
        WriteLog(QStringLiteral("Check sincronizzazione Import SQL Server: Sincronizzazione bloccata."), true);
    return true;
}

} // namespace variz
