#pragma once
// TrptStampaStoricoCamera: the stays of one room over the last year (the stay archive STOPRES
// with the guests), newest last. The room and the date reach SQL as bound parameters.
#include "common/core/datetime.h"
#include "common/reports/rowsource.h"
#include "common/reports/trptbaseelenchi.h"

namespace variz {

class Connection;

class TrptStampaStoricoCamera : public TrptBaseElenchi
{
public:
    TrptStampaStoricoCamera();

    // The stays of the room that arrived after the day one year before oggi; false when none
    // (the caller shows NessunDato instead of the report).
    bool Apri(Connection& conn, int camera, TDateTime oggi);
    static QString NessunDato()
    {
        return QStringLiteral("Nessun dato trovato nello storico della camera selezionata.");
    }
    // The room number of a planning-board row heading, up to its first "-"; -1 when it is none.
    static int CameraDaIntestazione(const QString& intestazione);

    TableRowSource righe;

protected:
    void BindSources(ReportRenderer& renderer) override;
};

} // namespace variz
