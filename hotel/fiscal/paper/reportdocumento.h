#pragma once
// TReportDocumento: one document in one printed form, as a report the PDF writer, the
// printer and the archive take.
#include "common/pdf/ireportpdf.h"

namespace variz {

class ILayoutDocumento;
class TFattura;

class TReportDocumento : public IReportPdf
{
public:
    TReportDocumento(const ILayoutDocumento& layout, const TFattura& documento)
        : m_layout(layout), m_documento(documento) {}

    QPageLayout Pagina() const override;
    int NumeroPagine() const override;
    void DisegnaPagina(QPainter& painter, int pagina, const QRectF& area) override;

private:
    const ILayoutDocumento& m_layout;
    const TFattura& m_documento;
};

} // namespace variz
