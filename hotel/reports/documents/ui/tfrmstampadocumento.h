#pragma once
// TfrmStampaDocumento: the window "Stampa documento" over TEmissioneDocumento. It shows the
// model's state and forwards the user's choices; the print button runs the model's print
// command and closes with OK only when that answers OK. It writes nothing: the caller
// records the document after OK.
#include "hotel/reports/documents/anagraficaditta.h"
#include "hotel/reports/documents/emissionedocumento.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace variz {

class TfrmStampaDocumento : public QDialog, private IEditoriEmissione
{
    Q_OBJECT
public:
    TfrmStampaDocumento(TEmissioneDocumento& emissione, QWidget* parent = nullptr);

    TEmissioneDocumento& Emissione() const { return m_e; }
    // Shows the model's state again (after the caller changed it).
    void Aggiorna();

    QComboBox* cboTipoDoc;
    QCheckBox* chkNotaCredito;
    QCheckBox* chkSplitPayment;
    QCheckBox* chkRistorante;
    QCheckBox* chkBeauty;
    QLineEdit* txtCodiceLotteria;
    QComboBox* cbxVoceAddSconto;
    QComboBox* cboVoce;
    QComboBox* cbxSezionale;
    QLabel* lblNumDoc;
    QPlainTextEdit* txtIntestaz;
    QComboBox* cboAgenzia;
    QComboBox* cboSede;
    QPlainTextEdit* memoNote;
    QLabel* lblTotaleConto;
    QLabel* lblCaparra;
    QDoubleSpinBox* txtSconto;
    QPushButton* btnScontoValorePercentuale;
    QLabel* lblTotaleSaldo;
    QTableWidget* grdPagamenti;
    QPushButton* btnAddPagamento;
    QPushButton* btnDelPagamento;
    QLabel* lblTotalePagamenti;
    QLabel* lblCorrispettivoPagato;
    QLabel* lblCorrispettivoNonPagato;
    QPushButton* btnNuovaDitta;
    QPushButton* btnModificaDitta;
    QPushButton* btnNuovaSede;
    QPushButton* btnModificaSede;
    QPushButton* btnFatturaElettronica;
    QPushButton* btnModificaCliente;
    QPushButton* btnRiportaCliente;
    QPushButton* btnRiportaNoteCliente;
    QPushButton* btnRiportaNoteMC;
    QPushButton* btnContoStampa;
    QPushButton* btnAnnulla;

    // The editors the heading's buttons and the checks open; true when saved.
    bool ModificaDitta(int codice) override;
    bool ModificaSede(int id) override;
    bool ModificaCliente(int codice) override;
    bool ModificaNazione(const QString& sigla) override;
    void btnNuovaDittaClick();
    void btnNuovaSedeClick();

private:
    bool modificaAnagrafica(TAnagraficaDitta& riga, const QString& titolo);
    void btnContoStampaClick();
    void mostraPagamenti();
    void mostraImporti();
    void leggiGriglia(int riga, int colonna);

    TEmissioneDocumento& m_e;
    QWidget* m_intestazione = nullptr;
    QWidget* m_importi = nullptr;
    QLabel* m_lblSezionale = nullptr;
    QLabel* m_lblLotteria = nullptr;
    QLabel* m_lblVoce = nullptr;
    bool m_aggiornando = false;
};

} // namespace variz
