#pragma once
// TRegistroLayoutDocumenti: which printed form each kind of document uses. The windows and
// the report engine register their forms at start-up (tests register their own); a kind
// without a form prints in the text form. Forms are not owned: whoever registers one
// removes it before freeing it.
#include "hotel/fiscal/documents/documenttypes.h"
#include <map>
#include <mutex>

namespace variz {

class ILayoutDocumento;

class TRegistroLayoutDocumenti
{
public:
    // Replaces the form of the kind; nullptr removes it.
    void Registra(TTipoDocumento tipo, ILayoutDocumento* layout);
    // The form of the kind, nullptr when none.
    ILayoutDocumento* Layout(TTipoDocumento tipo) const;

private:
    mutable std::mutex m_lock;
    std::map<TTipoDocumento, ILayoutDocumento*> m_layout;
};

// The program's registry.
TRegistroLayoutDocumenti& RegistroLayoutDocumenti();

} // namespace variz
