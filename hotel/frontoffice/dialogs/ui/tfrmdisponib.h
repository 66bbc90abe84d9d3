#pragma once
// TfrmDisponib: the availability window: the period's figures per room type that the caller
// hands in (AggiungiRiga, usually the rows of TDisponibilita::Riepilogo) and the situation of
// the chosen day (TSituazioneGiorno), recomputed whenever the day changes.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/availsituazionegiorno.h"
#include "hotel/frontoffice/operations/disponibilita.h"

class QDateEdit;
class QLabel;
class QTableWidget;
class QTreeWidget;

namespace variz {

class TfrmDisponib : public TfrmBaseDialogs
{
public:
    TfrmDisponib(TdmHotel& dm, TDateTime giorno, QWidget* owner = nullptr);

    // One row of the period's list; secondaLibere, when it differs from the free rooms, is
    // shown in the last column as "(n)".
    void AggiungiRiga(const TRigaDisponibilita& riga, int secondaLibere = -1);
    void AggiornaRiepilogo();
    const TSituazioneGiorno& Situazione() const { return m_situazione; }

    QTreeWidget* lv = nullptr;
    QDateEdit* txtData = nullptr;
    QTableWidget* grdArrivi = nullptr;
    QTableWidget* grdPresenze = nullptr;
    QTableWidget* grdPartenze = nullptr;

private:
    void carica(QTableWidget* griglia, const std::vector<TRigaSituazione>& righe);

    TdmHotel& m_dm;
    TSituazioneGiorno m_situazione;
    QLabel* lblCamereArrivo = nullptr;
    QLabel* lblCamereOccupate = nullptr;
    QLabel* lblCamerePartenza = nullptr;
    QLabel* lblCamereTotali = nullptr;
    QLabel* lblNumCambiCam = nullptr;
    QLabel* lblPaxArrivo = nullptr;
    QLabel* lblPaxPresenti = nullptr;
    QLabel* lblPaxPartenza = nullptr;
    QLabel* lblPaxTotali = nullptr;
    QLabel* lblNumCambiPax = nullptr;
};

} // namespace variz
