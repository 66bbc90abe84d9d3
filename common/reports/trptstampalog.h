#pragma once
// TrptStampaLog: the print of a log's text lines (the log viewer sets the title, e.g.
// "Rapporto: Attività utenti - 14/03/2025", and the lines). One detail label per line,
// the full width of the band, breaking at blanks over as many lines as it needs.
#include "common/reports/trptbaseelenchi.h"
#include <QStringList>

namespace variz {

class TrptStampaLog : public TrptBaseElenchi
{
public:
    TrptStampaLog();

    const QStringList* list = nullptr; // the lines to print, not owned
    int Fline = 0;                      // the next line to print

protected:
    void BindSources(ReportRenderer& renderer) override;

private:
    class Lines;
    std::shared_ptr<Lines> m_lines;
};

} // namespace variz
