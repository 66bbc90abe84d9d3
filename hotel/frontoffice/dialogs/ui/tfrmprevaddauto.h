#pragma once
// TfrmPrevAddAuto: "Preventivo - Addebiti automatici", the modal editor of a quote's automatic
// charges over TPrevAddAuto. The caller sets Arrivo, Partenza and ArrAddebitiAuto on
// Modello(), runs the window and reads ArrAddebitiAuto back; closing always returns the rows.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/prevaddauto.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace variz {

class TfrmPrevAddAuto : public TfrmBaseDialogs
{
public:
    TfrmPrevAddAuto(QWidget* owner, Connection& conn);

    TPrevAddAuto& Modello() { return m_modello; }

    QTableWidget* grdAddAuto;
    QPushButton* btnAggiungi;
    QPushButton* btnModifica;
    QPushButton* btnElimina;
    QGroupBox* grpModifica;
    QDateEdit* txtDal;
    QDateEdit* txtAl;
    QPushButton* btnAddUnico;
    QComboBox* cboLseVoc;
    QComboBox* cbxExtra;
    QLineEdit* txtQuantita;
    QLineEdit* txtPrezzo;
    QPushButton* btnConferma;
    QPushButton* btnAnnulla;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;

private:
    void Mostra();
    void LeggiCampi();

    TPrevAddAuto m_modello;
    bool m_mostra = false;
};

} // namespace variz
