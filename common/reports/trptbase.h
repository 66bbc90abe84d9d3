#pragma once
// TrptBase: the base of the printed list reports. It holds the report's layout (rpt: A4
// portrait in millimetres, header on the first page, footer on the last), chooses the
// current printer and applies the printing margins of the settings: left and bottom
// always, right and top unless the layout fixes its margins. Derived reports add their
// bands to rpt and give their rows in BindSources.
#include "common/reports/reportlayout.h"
#include "common/reports/reportpage.h"
#include <QString>

namespace variz {

class ReportRenderer;

class TrptBase
{
public:
    TrptBase();
    virtual ~TrptBase() = default;

    ReportLayout rpt;
    QString printer;

    ReportDocument Prepare();
    void Print();
    void SaveToPdf(const QString& path);
    // The title of the print job and of a PDF.
    virtual QString DocumentName() const { return rpt.name; }

protected:
    // The creation of the report: printer and margins (derived reports call it first).
    void FormCreate();
    virtual void BindSources(ReportRenderer& renderer) { (void)renderer; }
};

} // namespace variz
