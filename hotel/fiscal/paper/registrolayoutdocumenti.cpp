#include "hotel/fiscal/paper/registrolayoutdocumenti.h"

namespace variz {

void TRegistroLayoutDocumenti::Registra(TTipoDocumento tipo, ILayoutDocumento* layout)
{
    std::lock_guard guard(m_lock);
    if (layout)
        m_layout[tipo] = layout;
    else
        m_layout.erase(tipo);
}

ILayoutDocumento* TRegistroLayoutDocumenti::Layout(TTipoDocumento tipo) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_layout.find(tipo);
    return it == m_layout.end() ? nullptr : it->second;
}

TRegistroLayoutDocumenti& RegistroLayoutDocumenti()
{
    static TRegistroLayoutDocumenti registro;
    return registro;
}

} // namespace variz
