#include "common/reports/trptbase.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportprogramsettings.h"
#include "common/reports/reportrenderer.h"
#include <QPrinterInfo>

namespace variz {

TrptBase::TrptBase()
{
    FormCreate();
}

void TrptBase::FormCreate()
{
    rpt.pageWidth = 210;
    rpt.pageHeight = 297;
    rpt.headerOnFirstPage = true;
    rpt.footerOnLastPage = true;
    const TReportProgramSettings settings = ReportProgramSettings();
    printer = settings.stampante.isEmpty() ? QPrinterInfo::defaultPrinterName() : settings.stampante;
    if (settings.margini) {
        rpt.marginLeft = settings.margini->sinistro;
        rpt.marginBottom = settings.margini->inferiore;
        if (!rpt.fixedMargins) {
            rpt.marginRight = settings.margini->destro;
            rpt.marginTop = settings.margini->superiore;
        }
    }
}

ReportDocument TrptBase::Prepare()
{
    ReportRenderer renderer(rpt);
    BindSources(renderer);
    return renderer.render();
}

void TrptBase::Print()
{
    PrintReportToPrinter(Prepare(), printer, DocumentName());
}

void TrptBase::SaveToPdf(const QString& path)
{
    SaveReportPdf(Prepare(), path, DocumentName());
}

} // namespace variz
