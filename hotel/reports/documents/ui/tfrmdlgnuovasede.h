#pragma once
// TfrmDlgNuovaSede: the branch-office editor ("Nuova sede", "Modifica sede"); its VAT
// number is the company's and cannot be edited.
#include "hotel/reports/documents/ui/tfrmanagraficaditta.h"

namespace variz {

class TfrmDlgNuovaSede : public TfrmAnagraficaDitta
{
    Q_OBJECT
public:
    TfrmDlgNuovaSede(TAnagraficaDitta& riga, QWidget* parent = nullptr);
};

} // namespace variz
