#pragma once
// TfrmDlgStornoDaAcconto ("Storno da acconto"): the amount to reverse from the agency's
// generic advance, at most the maximum given (TStornoDaAcconto).
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/stornodaacconto.h"

class QDoubleSpinBox;
class QPushButton;

namespace variz {

class TfrmDlgStornoDaAcconto : public TfrmBaseDialogs
{
public:
    TfrmDlgStornoDaAcconto(QWidget* owner, Currency importoMassimo);

    Currency GetImporto() const;

    QDoubleSpinBox* txtImporto;
    QPushButton* btnOk;
    QPushButton* btnAnnulla;

private:
    TStornoDaAcconto m_modello;
};

} // namespace variz
