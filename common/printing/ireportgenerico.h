#pragma once
// The generic text report: a list of plain text lines printed, or shown in a preview, through
// one layout (the built-in one or a custom layout by name). The report library provides it;
// services that print short texts on paper (free text, reprints, cash-desk summaries) call it
// through this interface so they do not depend on the report engine.
#include <QString>
#include <QStringList>

namespace variz {

class IReportGenerico
{
public:
    virtual ~IReportGenerico() = default;
    // sDest: the print destination (a key of the workstation's destination-to-printer table),
    // used only when printing; reportPers: a custom layout's file name, empty for the default.
    // Failures are raised (Exception) to the caller.
    virtual void StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool showPreview,
                                      const QString& reportPers, bool showdialog) = 0;
};

// The program's generic report; nullptr until the report library registers one.
IReportGenerico* ReportGenerico();
void SetReportGenerico(IReportGenerico* report);

} // namespace variz
