#pragma once
// TformDettaglioRetta: "Dettaglio composizione retta", the panel that shows a daily rate's
// composition (occupant and supplement grids, their totals) over a TDettaglioRetta. The
// reservation form keeps one for its whole life: it prices rows through Modello() and shows
// the panel modally; "Ok" marks the composition as set.
#include "hotel/frontoffice/dialogs/dettaglioretta.h"
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace variz {

class TformDettaglioRetta : public QDialog
{
public:
    // The model reads its occupant types and supplements now (see TDettaglioRetta).
    TformDettaglioRetta(QWidget* owner, Connection& conn, Transaction* ibTransaction, bool ordinaPerDescrizione);

    TDettaglioRetta& Modello() { return m_modello; }

    QTableWidget* grdOccupanti;
    QTableWidget* grdSupplementi;
    QLabel* lblTotaleOccupanti;
    QLabel* lblTotaleSupplementi;
    QLabel* lblTotaleRetta;
    QPushButton* btnOk;
    QPushButton* btnAnnulla;

private:
    void Mostra();
    void CellaCambiata(QTableWidget* griglia, int riga, int colonna);

    TDettaglioRetta m_modello;
    bool m_mostra = false;
};

} // namespace variz
