#pragma once
// TfrmDlgListiniTempoSelTavoli: chooses the tables of one timed price list. Each tick goes
// straight into the configuration being edited, so closing the dialog in any way keeps it.
#include <QDialog>

class QPushButton;
class QTableWidget;

namespace variz {

class TListiniTempo;

class TfrmDlgListiniTempoSelTavoli : public QDialog
{
    Q_OBJECT
public:
    TfrmDlgListiniTempoSelTavoli(TListiniTempo& listini, int listino, QWidget* parent = nullptr);

    QTableWidget* grdTavoli;
    QPushButton* btnSelezTutti;
    QPushButton* btnDeselezTutti;
    QPushButton* btnOk;

    static constexpr int ColonnaSel = 2;

    // Ticks or unticks every row not yet in that state, then goes back to the first row.
    void ImpostaSelezione(bool selezionato);

private:
    void caricaRighe();
    void rigaCambiata(int riga, int colonna);

    TListiniTempo& m_listini;
    int m_listino;
};

} // namespace variz
