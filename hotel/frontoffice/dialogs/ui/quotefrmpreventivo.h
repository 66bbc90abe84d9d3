#pragma once
// TfrmPreventivoPrenotaz ("Preventivo prenotazione"): the quote dialog over TPreventivoPrenotaz.
// The planning board sets the dates, shows it modally and, when ButtonClicked() is bcCreate,
// reads DatiPreventivo() for the group booking dialog. "Addebiti automatici" opens the quote's
// charges editor (TfrmPrevAddAuto) unless SetEditorAddebitiPreventivo names another.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/quotepreventivo.h"
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace variz {

class TdmHotel;
class TfrmProgress;

using TFabbricaEditorAddebiti =
    std::function<std::unique_ptr<IEditorAddebitiPreventivo>(QWidget* owner, TdmHotel& dm)>;
void SetEditorAddebitiPreventivo(TFabbricaEditorAddebiti fabbrica);

class TfrmPreventivoPrenotaz : public TfrmBaseDialogs
{
public:
    TfrmPreventivoPrenotaz(QWidget* owner, TdmHotel& dm);
    ~TfrmPreventivoPrenotaz() override;

    TPreventivoPrenotaz& Modello() { return *m_model; }
    TButtonClicked ButtonClicked() const { return m_model->ButtonClicked(); }
    const TDatiPrenotazione& DatiPreventivo() const { return m_model->DatiPreventivo(); }

    QDateEdit* txtArrivo = nullptr;
    QDateEdit* txtPartenza = nullptr;
    QRadioButton* rbnProdotti = nullptr;
    QRadioButton* rbnPacchetti = nullptr;
    QRadioButton* rbnPax = nullptr;
    QRadioButton* rbnCam = nullptr;
    QRadioButton* rbnFissoaCam = nullptr;
    QTableWidget* grdPax = nullptr;
    QComboBox* cmbCam = nullptr;
    QLabel* lblSup = nullptr;
    QTableWidget* grdSup = nullptr;
    QLineEdit* txtSconto = nullptr;
    QLineEdit* txtCognome = nullptr;
    QLineEdit* txtNome = nullptr;
    QLineEdit* txtEmail = nullptr;
    QPushButton* btnAddAuto = nullptr;
    QPushButton* btnCalcola = nullptr;
    QLineEdit* edtRiep = nullptr;
    QTableWidget* grdPreventivi1 = nullptr;
    QPushButton* btnCreaPreventivo = nullptr;
    QPushButton* btnOk = nullptr;

    void btnCalcolaClick();
    void btnCreaPreventivoClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rbnClick(TModalitaRicerca modo);
    void rbnProdPaccClick();
    void btnAddAutoClick();
    // Runs a computation with the inputs disabled; an error is shown and the inputs come back.
    void Calcola(const std::function<void()>& calcolo);
    void LeggiInput();
    void MostraStato();
    void RiempiGriglia();

    TdmHotel& m_dm;
    std::unique_ptr<TPreventivoPrenotaz> m_model;
    QGroupBox* m_filtri = nullptr;
    TfrmProgress* m_progress = nullptr;
    bool m_aggiorna = false;
};

} // namespace variz
