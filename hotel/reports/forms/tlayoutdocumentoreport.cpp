#include "hotel/reports/forms/tlayoutdocumentoreport.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/paper/registrolayoutdocumenti.h"
#include "hotel/reports/forms/trptfatturaagenzia.h"
#include "hotel/reports/forms/trptproforma.h"
#include <QPainter>

namespace variz {

std::unique_ptr<TrptFattura> TLayoutDocumentoReport::Form(const TFattura& d) const
{
    const TImpostazioniFormDocumenti imp = m_impostazioni ? m_impostazioni() : TImpostazioniFormDocumenti();
    std::unique_ptr<TrptFattura> form;
    if (d.tipo == tdProforma)
        form = std::make_unique<TrptProforma>(imp, d.codPrenotazione, d.FDataCheckOut);
    else if (d.tipo == tdFattura && d.fattura_agenzia)
        form = std::make_unique<TrptFatturaAgenzia>(imp);
    else
        form = std::make_unique<TrptFattura>(imp);
    form->Riempi(d);
    return form;
}

ReportDocument TLayoutDocumentoReport::Pagine(const TFattura& d) const
{
    return Form(d)->Prepare();
}

int TLayoutDocumentoReport::NumeroPagine(const TFattura& d) const
{
    return int(Pagine(d).size());
}

void TLayoutDocumentoReport::DisegnaPagina(const TFattura& d, QPainter& painter, int pagina, const QRectF& area) const
{
    const ReportDocument pagine = Pagine(d);
    if (pagina >= 0 && pagina < int(pagine.size()))
        pagine[size_t(pagina)].paint(painter, area);
}

const std::vector<TTipoDocumento>& TFormDocumenti::Tipi()
{
    static const std::vector<TTipoDocumento> tipi{tdRicevuta, tdFattura, tdDdt, tdProforma};
    return tipi;
}

TFormDocumenti::TFormDocumenti(std::function<TImpostazioniFormDocumenti()> impostazioni,
                               TRegistroLayoutDocumenti* registro)
    : m_layout(std::move(impostazioni)), m_registro(registro ? *registro : RegistroLayoutDocumenti())
{
    for (TTipoDocumento t : Tipi())
        m_registro.Registra(t, &m_layout);
}

TFormDocumenti::~TFormDocumenti()
{
    for (TTipoDocumento t : Tipi())
        if (m_registro.Layout(t) == &m_layout)
            m_registro.Registra(t, nullptr);
}

} // namespace variz
