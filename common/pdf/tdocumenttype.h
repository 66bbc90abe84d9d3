#pragma once
// The kinds of fiscal document kept in the PDF archive, with the values the system stores.
#include <QString>

namespace variz {

enum TDocumentType : int { dtFattura = 0, dtRicevuta = 1, dtProforma = 2 };

// The archive's folder of the kind under DOCFISC: "F", "R" or "TrasfCam".
QString CartellaTipoDocumento(TDocumentType tipo);

} // namespace variz
