#pragma once
// TfrmNuovaPrenotaz ("Nuova prenotazione"): the window of TNuovaPrenotazModel. It shows the
// guest, agency, state, notes, list with product or package and the occupants per type, hands
// every change to the model and closes only when the model accepts OK or "OK + Apri". The
// caller then reads Modello().Dati() and stores it (ScriviNuovaPrenotazione).
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazmodel.h"
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace variz {

class TAzienda;

class TfrmNuovaPrenotaz : public TfrmBaseDialogs
{
public:
    // The model is the window's own; a derived window passes its derived model.
    TfrmNuovaPrenotaz(std::unique_ptr<TNuovaPrenotazModel> modello, QWidget* owner = nullptr);
    ~TfrmNuovaPrenotaz() override;

    TNuovaPrenotazModel& Modello() { return *m_modello; }
    void SetDataInizio(TDateTime d);
    void SetDataFine(TDateTime d);
    bool ConfermaApri() const { return m_modello->ConfermaApri(); }
    // The guest choice among several found; tests replace it.
    TSceltaCliente SceltaCliente;
    // The company object that stores a new agency with its accounting export record; without
    // it the new-agency button stays disabled.
    void SetAzienda(TAzienda* azienda);
    // After every key of the window: the chosen guest's stay history when its hot key is held
    // (by default through the company settings' keys; tests replace it).
    std::function<void(int codiceCliente)> StoricoCliente;

    // Controls, named as the system names them.
    QComboBox *txtCodCorr, *txtCodCorr2, *txtCodCorr3;
    QLineEdit *txtCognome, *txtNome, *txtTitolo, *txtIndirizzo, *txtCitta, *txtCAP, *txtProvincia;
    QPushButton* btnCerca;
    QComboBox* cboNazione;
    QLineEdit *txtTelefono, *txtFax, *txtEMail, *txtNote, *txtDatanascita;
    QLineEdit *txtNotePrenotaz, *txtNoteMC, *txtNoteRs;
    QComboBox *cboIntermediario, *cboAgenzia, *cboTipoCredito;
    QPushButton* btnInsertAgenzia;
    QLineEdit *txtVoucher, *txtNomeGruppo;
    QCheckBox* chkTassaSoggiornoCaricoAgenzia;
    QComboBox *cbxStatoPrenotazione, *cbxCanaleVendita, *cbxSegmentoMercato, *cbxEsitoPrenotazione;
    QLabel* lblEsito;
    QPushButton* btnColore;
    QLineEdit* txtScadOpz;
    QComboBox* txtListinoPrenotaz;
    QLabel* lblDescListino;
    QComboBox *cbxListProdotto, *cbxListPacchetto, *cbxSistemazione;
    QTableWidget* grdPax;
    QPushButton *btnOk, *btnOkApri, *btnAnnulla;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The room quantities of the group window go above the buttons.
    QVBoxLayout* m_corpo = nullptr;
    // Refreshes the controls from the model (after a change the model made itself).
    void Mostra();
    // Applies what the user typed to the model's booking.
    void Raccogli();
    virtual void btnOkClick(bool apri);
    void Fuoco(TFuocoNuovaPrenotaz fuoco);

private:
    void riempiCombo(QComboBox* c, const std::vector<TVoceElenco>& voci, bool vuota);
    void mostraProdotti();
    void btnInsertAgenziaClick();
    std::unique_ptr<TNuovaPrenotazModel> m_modello;
    TAzienda* m_azienda = nullptr;
    bool m_aggiorno = false;
};

} // namespace variz
