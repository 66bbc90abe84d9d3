#include "hotel/fiscal/paper/ilayoutdocumento.h"
#include <QPageSize>

namespace variz {

QPageLayout ILayoutDocumento::Pagina(const TFattura&) const
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace variz
