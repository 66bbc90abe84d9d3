#pragma once
// TfrmScambiaCamere: asks for the two rooms whose reservations the board swaps, checks them
// (TScambiaCamere) and asks for confirmation; the caller reads Scambio() after OK.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/availselezionacamera.h"
#include <memory>

class QLineEdit;
class QPushButton;

namespace variz {

class TfrmScambiaCamere : public TfrmBaseDialogs
{
public:
    explicit TfrmScambiaCamere(TdmHotel& dm, QWidget* owner = nullptr);

    const TScambiaCamere& Scambio() const { return m_scambio; }

    QLineEdit* txtDaCamera = nullptr;
    QLineEdit* txtACamera = nullptr;
    QPushButton* btnScambiaCamereOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

private:
    void btnScambiaCamereOkClick();

    TScambiaCamere m_scambio;
};

} // namespace variz
