#pragma once
// TfrmCamlibere: the free rooms window ("Camere libere") over TCamlibere: the rooms against
// the days of the period, the quantities per type, and the confirmation that writes the
// reservation's stays or requests in its transaction.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/availcamlibere.h"
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace variz {

class TfrmCamlibere : public TfrmBaseDialogs
{
public:
    TfrmCamlibere(TdmHotel& dm, Transaction& tr, QWidget* owner = nullptr);

    TCamlibere& Modello() { return m_modello; }
    void SetModalita(TCampreModalita modalita);
    // Runs the model's initialisation and fills the window; false when no room can be shown.
    bool inizializza();
    void imposta_richieste(const TListaRichiesteCam& richieste);
    const TCamereAssegnate& CamereAssegnate() const { return m_modello.CamereAssegnate(); }

    QTableWidget* grd = nullptr;
    QTableWidget* grdQuant = nullptr;
    QComboBox* cboTipo = nullptr;
    QCheckBox* chkSoloCamPronte = nullptr;
    QPushButton* btnPrenota = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostra();
    void mostraGriglia();
    void mostraQuantita();
    void cboTipoChange();
    void btnOkClick();
    int colonnaGiorno(int colonna) const;   // day index of a grid column, -1 for fixed ones

    TCamlibere m_modello;
    int m_fisse = 4;
    bool m_aggiornando = false;
    int m_inizioTrascina = -1;
    bool m_trascina = false;
    QTabWidget* m_pagine = nullptr;
    QWidget* m_paginaManuale = nullptr;
    QWidget* m_paginaAutomatica = nullptr;
    QLabel* pnlQuant = nullptr;
    QLabel* lblTotDisp = nullptr;
    QLabel* lblTotPren = nullptr;
    QLabel* lblTotRic = nullptr;
    QLabel* lblModPre = nullptr;
};

} // namespace variz
