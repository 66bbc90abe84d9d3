#pragma once
// TformScorporoCaparra ("Scorporo caparra"): how much of the deposit a split room takes. The
// rules are TScorporoCaparra's; the window only shows them.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/scorporocaparra.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace variz {

class TformScorporoCaparra : public TfrmBaseDialogs
{
public:
    TformScorporoCaparra(QWidget* owner, Currency caparra);

    void ForzaTrasferimento();
    Currency GetImporto();

    TScorporoCaparra& Modello() { return m_modello; }

    QLabel* lblIntestazione;
    QRadioButton* radNonScorporare;
    QRadioButton* radScorpora;
    QDoubleSpinBox* txtImporto;
    QPushButton* btnOk;

    void done(int result) override;

private:
    void aggiorna();
    TScorporoCaparra m_modello;
};

} // namespace variz
