#pragma once
// TfrmSelezionaCamera: asks for one room ("Seleziona camera"); unless FNon_controllare_conti
// is set, only a room with guests present today, whose reservation the caller then reads from
// Selezione(). Works on the caller's hotel data module, or on one of its own.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/availselezionacamera.h"
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace variz {

class TfrmSelezionaCamera : public TfrmBaseDialogs
{
public:
    explicit TfrmSelezionaCamera(QWidget* owner = nullptr, TdmHotel* dm = nullptr);
    ~TfrmSelezionaCamera() override;

    TSelezionaCamera& Selezione() { return *m_selezione; }

    QLabel* lblCam = nullptr;
    QLineEdit* txtCam = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

private:
    void txtCamExit();
    void btnOkClick();

    std::unique_ptr<TdmHotel> m_dmProprio;
    std::unique_ptr<TSelezionaCamera> m_selezione;
};

} // namespace variz
