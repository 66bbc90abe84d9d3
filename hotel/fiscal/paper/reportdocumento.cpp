#include "hotel/fiscal/paper/reportdocumento.h"
#include "hotel/fiscal/paper/ilayoutdocumento.h"

namespace variz {

QPageLayout TReportDocumento::Pagina() const
{
    return m_layout.Pagina(m_documento);
}

int TReportDocumento::NumeroPagine() const
{
    return m_layout.NumeroPagine(m_documento);
}

void TReportDocumento::DisegnaPagina(QPainter& painter, int pagina, const QRectF& area)
{
    m_layout.DisegnaPagina(m_documento, painter, pagina, area);
}

} // namespace variz
