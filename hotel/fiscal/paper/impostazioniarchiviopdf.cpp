#include "hotel/fiscal/paper/impostazioniarchiviopdf.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

std::optional<TDocumentType> TImpostazioniArchivioPdf::TipoArchivio(const TFattura& documento) const
{
    switch (documento.tipo) {
    case tdFattura:
        return salvaFatturePdf ? std::optional(dtFattura) : std::nullopt;
    case tdRicevuta:
        return salvaRicevutePdf ? std::optional(dtRicevuta) : std::nullopt;
    case tdProforma:
        return salvaProformeTrasfCamPdf ? std::optional(dtProforma) : std::nullopt;
    default:
        return std::nullopt;
    }
}

TImpostazioniArchivioPdf TImpostazioniArchivioPdf::FromParametri(const TParametri& p)
{
    TImpostazioniArchivioPdf imp;
    imp.salvaFatturePdf = p.salvaFatturePdf;
    imp.salvaRicevutePdf = p.salvaRicevutePdf;
    imp.salvaProformeTrasfCamPdf = p.salvaProformeTrasfCamPdf;
    if (const TParametriAzienda* azienda = p.Context().azienda)
        imp.radice = azienda->GetStringParam(QStringLiteral("HR_CartellaDocClientiDitte"), QString()).trimmed();
    return imp;
}

} // namespace variz
