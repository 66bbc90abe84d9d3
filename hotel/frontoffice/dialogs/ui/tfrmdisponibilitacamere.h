#pragma once
// TfrmDisponibilitaCamere: the rooms free over a period ("Disponibilità Camere"), with the
// free days before and after it, filtered by room type. The period is confirmed first in
// the period dialog; cancelling it closes the window right after it is shown. A double click
// asks the planning board for a new reservation on that room (NuovaPrenotazione; without it
// the command does nothing) and closes when one was inserted.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/availdisponibilitacamere.h"
#include <functional>

class QComboBox;
class QTableWidget;

namespace variz {

class TfrmDisponibilitaCamere : public TfrmBaseDialogs
{
public:
    // Confirms the period (start, end as a departure) by reference; true on OK.
    using TChiediPeriodo = std::function<bool(QWidget* owner, TDateTime& dal, TDateTime& al)>;
    // The board's new reservation on a room and period; true when one was inserted.
    using TNuovaPrenotazione = std::function<bool(int camera, TDateTime dal, TDateTime al)>;

    TfrmDisponibilitaCamere(TdmHotel& dm, TDateTime startDate, TDateTime endDate, QWidget* owner = nullptr,
                            TChiediPeriodo chiedi = {});

    TNuovaPrenotazione NuovaPrenotazione;
    void AggiornaElenco();
    const std::vector<TRigaDispCamera>& Righe() const { return m_righe; }
    TDateTime startDate = 0, endDate = 0;

    QComboBox* cbxTipiCamera = nullptr;
    QTableWidget* grdDispCamere = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RequestDateRange(const TChiediPeriodo& chiedi);
    void mostra();

    TdmHotel& m_dm;
    std::vector<TRigaDispCamera> m_righe;
};

} // namespace variz
