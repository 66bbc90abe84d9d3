#pragma once
// TfrmStoricoPrenotazioniAgenzia ("Storico Prenotazioni Agenzia"): an agency's past and
// present-or-future reservations, documents and production for a period, over
// TStoricoPrenotazioniAgenzia. A free window inside the main window; a double click on a
// reservation opens it in the reservation form once the form has registered itself.
#include "common/ui/tfrmbasemdichild.h"
#include "hotel/frontoffice/dialogs/storicoprenotazioniagenzia.h"
#include <memory>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QTableWidget;

namespace variz {

class TfrmStoricoPrenotazioniAgenzia : public TfrmBaseMDIChild
{
public:
    // Raises "Errore nel recuperare codice azienda" for a code that is not a number (the
    // caller shows it and does not show the window).
    TfrmStoricoPrenotazioniAgenzia(QWidget* owner, Connection& conn, const QString& codiceAgenzia, bool centriRicavo);

    TStoricoPrenotazioniAgenzia& Storico() { return *m_storico; }

    QDateEdit* txtDal;
    QDateEdit* txtAl;
    QButtonGroup* rgpRuolo;
    QGroupBox *grpPassate, *grpFuture, *grpDocumenti, *grpProduzione;
    QTableWidget *grdPassate, *grdFuture, *grdDocumenti, *grdProduzione;
    QLabel *lblTotaleDocumenti, *lblTotaleProduzione;

    // The filter changed: reload (a start after the end is refused with its message).
    void CambioFiltro();

private:
    void mostra();
    std::unique_ptr<TStoricoPrenotazioniAgenzia> m_storico;
};

} // namespace variz
