#include "common/pdf/tdocumenttype.h"

namespace variz {

QString CartellaTipoDocumento(TDocumentType tipo)
{
    switch (tipo) {
    case dtFattura: return QStringLiteral("F");
    case dtRicevuta: return QStringLiteral("R");
    case dtProforma: return QStringLiteral("TrasfCam");
    }
    return QStringLiteral("F");
}

} // namespace variz
