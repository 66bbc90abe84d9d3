#pragma once
// TStampaDocumentoCarta: the print of the documents that go on paper. A kind with a form in
// the layout registry is painted through it - to the document's exportPdfFileName when set,
// else to its printer - and every other kind goes to the text form. After the print, the
// document keeps a PDF copy in the archive when its setting asks for it (one file per page,
// then joined), under its MOVFISC code and date.
//
// A failed print raises. A failed archive copy never fails the print: it is logged and
// warned once (ArchiviaDocumentoPdf).
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/paper/impostazioniarchiviopdf.h"
#include <functional>

namespace variz {

class ILayoutDocumento;
class IReportPdf;
class TRegistroLayoutDocumenti;

class TStampaDocumentoCarta : public IStampaDocumento
{
public:
    // testo: the text form, for the kinds without a form (not owned). registro null: the
    // program's registry.
    TStampaDocumentoCarta(IStampaDocumento& testo, std::function<TImpostazioniArchivioPdf()> impostazioni,
                          TRegistroLayoutDocumenti* registro = nullptr);

    void Stampa(TFattura& documento) override;
    bool SuRegistratore(const TFattura&) const override { return false; }

    // The code under which a document is archived: its MOVFISC code; empty before it is
    // written.
    static QString CodiceArchivio(const TFattura& documento);

private:
    static void StampaSuStampante(IReportPdf& report, const QString& stampante, const QString& titolo);
    void Archivia(const TFattura& documento, const ILayoutDocumento& layout) const;

    IStampaDocumento& m_testo;
    std::function<TImpostazioniArchivioPdf()> m_impostazioni;
    TRegistroLayoutDocumenti& m_registro;
};

} // namespace variz
