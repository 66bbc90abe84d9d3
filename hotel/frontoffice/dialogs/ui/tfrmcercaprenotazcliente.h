#pragma once
// TfrmCercaPrenotazCliente: "Cerca prenotazione cliente" / "Cerca schedina". The search is
// TCercaPrenotazCliente's; a double click on a row with a code closes with OK and FCodice.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/cercaprenotazcliente.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace variz {

class TdmHotel;

class TfrmCercaPrenotazCliente : public TfrmBaseDialogs
{
public:
    TfrmCercaPrenotazCliente(QWidget* owner, TdmHotel& dm);

    void SetLayoutCliente(bool value);
    // Runs the search on the typed surname; true when rows were found.
    bool Cerca();
    void Reimposta();

    int FCodice = -1;

    QLabel* lblCognome;
    QLineEdit* txtCognome;
    QPushButton* btnCerca;
    QCheckBox* chkSoloAssegnate;
    QCheckBox* chkVecchieSchedine;
    QTableWidget* grd;

    // Client-area heights without and with results.
    static constexpr int AltezzaChiusa = 56;
    static constexpr int AltezzaAperta = 363;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applicaLayout();
    void scegli(int riga);
    TCercaPrenotazCliente m_cerca;
};

} // namespace variz
