#pragma once
// TLayoutDocumentoReport: the printed forms of the band-report engine as the document
// layouts of the paper print, the PDF archive and the reprint: the agency invoice for an
// agency's invoice, the pro-forma form for pro-formas (with the rate detail of the
// document's reservation), the invoice form for every other paper kind.
// TFormDocumenti registers them by document kind for its lifetime.
#include "hotel/fiscal/documents/documenttypes.h"
#include "hotel/fiscal/paper/ilayoutdocumento.h"
#include "hotel/reports/forms/trptfattura.h"
#include <functional>
#include <memory>
#include <vector>

namespace variz {

class TRegistroLayoutDocumenti;

class TLayoutDocumentoReport : public ILayoutDocumento
{
public:
    explicit TLayoutDocumentoReport(std::function<TImpostazioniFormDocumenti()> impostazioni)
        : m_impostazioni(std::move(impostazioni)) {}

    // The form of the document, filled.
    std::unique_ptr<TrptFattura> Form(const TFattura& documento) const;
    // Its pages.
    ReportDocument Pagine(const TFattura& documento) const;

    int NumeroPagine(const TFattura& documento) const override;
    void DisegnaPagina(const TFattura& documento, QPainter& painter, int pagina, const QRectF& area) const override;

private:
    std::function<TImpostazioniFormDocumenti()> m_impostazioni;
};

class TFormDocumenti
{
public:
    // registro null: the program's registry.
    explicit TFormDocumenti(std::function<TImpostazioniFormDocumenti()> impostazioni,
                            TRegistroLayoutDocumenti* registro = nullptr);
    ~TFormDocumenti();
    TFormDocumenti(const TFormDocumenti&) = delete;
    TFormDocumenti& operator=(const TFormDocumenti&) = delete;

    // The kinds printed on these forms (the register's receipts are not among them).
    static const std::vector<TTipoDocumento>& Tipi();

private:
    TLayoutDocumentoReport m_layout;
    TRegistroLayoutDocumenti& m_registro;
};

} // namespace variz
