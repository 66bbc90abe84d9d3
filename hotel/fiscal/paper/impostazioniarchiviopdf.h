#pragma once
// TImpostazioniArchivioPdf: which printed documents keep a PDF copy and where - the
// company's customer-documents folder "HR_CartellaDocClientiDitte" and the three choices
// for invoices, receipts and pro-forma bills charged to a room.
#include "common/pdf/tdocumenttype.h"
#include <QString>
#include <optional>

namespace variz {

class TFattura;
class TParametri;

struct TImpostazioniArchivioPdf
{
    QString radice;
    bool salvaFatturePdf = false;
    bool salvaRicevutePdf = false;
    bool salvaProformeTrasfCamPdf = false;

    // The archive kind of the document when its setting asks for a copy.
    std::optional<TDocumentType> TipoArchivio(const TFattura& documento) const;

    static TImpostazioniArchivioPdf FromParametri(const TParametri& parametri);
};

} // namespace variz
