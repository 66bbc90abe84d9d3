#pragma once
// TfrmNuovoGruppo: the new booking window with the room quantities of a group (grdQuant:
// "Tipo camera", "Disp.", "Opz.", "Rich.", and the undisplayed type code); only "Rich." takes
// typing. OK checks the requests against the free rooms before the booking's own checks.
#include "hotel/frontoffice/dialogs/nuovogruppomodel.h"
#include "hotel/frontoffice/dialogs/ui/tfrmnuovaprenotaz.h"

class QGroupBox;

namespace variz {

class TfrmNuovoGruppo : public TfrmNuovaPrenotaz
{
public:
    // gestAltP: the plural room word of the settings ("Camere" by default).
    TfrmNuovoGruppo(std::unique_ptr<TNuovoGruppoModel> modello, const QString& gestAltP = QStringLiteral("Camere"),
                    QWidget* owner = nullptr);

    TNuovoGruppoModel& Gruppo() { return static_cast<TNuovoGruppoModel&>(Modello()); }
    // The grid from the model's rows (after CaricaQuantita or DaPreventivo).
    void MostraQuantita();

    // Set by the caller before showing: written into the guest when shown.
    QString FNome, FCognome, FEmail;

    QGroupBox* Panel4;
    QLabel* lblCamere;
    QTableWidget* grdQuant;

protected:
    void showEvent(QShowEvent* event) override;
    void btnOkClick(bool apri) override;
};

} // namespace variz
