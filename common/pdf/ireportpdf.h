#pragma once
// IReportPdf: a prepared report as the PDF writer and the paper print see it - a page size
// and pages that paint themselves. The painter's unit is the typographic point (1/72 inch)
// with the origin at the paper's top-left corner, whatever the device's resolution.
#include <QPageLayout>
#include <QRectF>

class QPainter;

namespace variz {

class IReportPdf
{
public:
    virtual ~IReportPdf() = default;
    // The paper and orientation; margins are the report's own business.
    virtual QPageLayout Pagina() const;
    virtual int NumeroPagine() const = 0;
    // Paints page pagina (from 0) inside area (the whole sheet, in points).
    virtual void DisegnaPagina(QPainter& painter, int pagina, const QRectF& area) = 0;
};

} // namespace variz
