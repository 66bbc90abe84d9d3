#include "common/pdf/ireportpdf.h"
#include <QPageSize>

namespace variz {

QPageLayout IReportPdf::Pagina() const
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace variz
