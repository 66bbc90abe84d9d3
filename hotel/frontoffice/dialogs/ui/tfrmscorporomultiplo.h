#pragma once
// TfrmScorporoMultiplo ("Scorporo Camere Multiplo"): one row per room of the reservation and
// a detail panel for the current one; the rules, totals and closing checks are
// TScorporoMultiplo's. After OK the caller reads Scorpori(); nothing is written here.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/scorporomultiplo.h"
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace variz {

class TfrmScorporoMultiplo : public TfrmBaseDialogs
{
public:
    TfrmScorporoMultiplo(QWidget* owner, Connection& conn, int codicePrenotazione, const TScorporo& datiScorporo,
                         Currency caparra, int adultiTotali);

    TScorporoMultiplo& Modello() { return m_modello; }
    // Price and dates restored when forcing is switched off (the caller sets them before showing).
    void ImpostaIniziali(Currency prezzo, TDateTime arrivo, TDateTime partenza);

    // The guest chooser: the index of the chosen entry, or -1 on cancel. By default a small list
    // window; tests replace it.
    std::function<int(const QList<TClienteScorporo>&)> scegliCliente;

    QTableWidget* grdScorpori;
    QLineEdit *txtCognome, *txtNome, *txtTitolo, *txtListino, *txtAdulti, *txtNote, *txtNoteMC;
    QToolButton* btnListino;
    QLabel* lblDescListino;
    QComboBox *cmbCodCorr, *cmbCodCorr2, *cmbCodCorr3, *cmbProdotto, *cmbTipoCredito, *cmbSistemazione, *cmbAgenzia;
    QDateEdit *dtArrivo, *dtPartenza;
    QDoubleSpinBox *txtPrezzo, *txtCaparra;
    QCheckBox *chkForzaPrezzo, *chkForzaDate;
    QPushButton *btnSucc, *btnApplica, *btnAnnulla;
    QLabel *lblAdultiTotali, *lblAdultiInseriti, *lblAdultiRimanenti;
    QLabel *lblCaparraTotale, *lblCaparraInserita, *lblCaparraRimanente;

    int RigaCorrente() const { return m_riga; }
    void VaiARiga(int riga);
    // Leaving the surname: runs the guest search when the surname was empty on entry.
    void EsciCognome();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostraRiga();
    void leggiRiga();
    void aggiornaGriglia();
    void aggiornaTotali();
    void riempiProdotti();
    TScorporoMultiplo m_modello;
    int m_riga = -1;
    bool m_caricamento = false;
    bool m_cognomeVuotoInEntrata = false;
};

} // namespace variz
