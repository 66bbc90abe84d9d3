#pragma once
// TfrmAnagraficaDitta: the form shared by the company and branch-office editors - one edit
// per column of TAnagraficaDitta, read into the row when the dialog is confirmed. The
// editors add their own controls and checks; the caller stores the row after OK.
#include "hotel/reports/documents/anagraficaditta.h"
#include <QDialog>
#include <QMap>

class QFormLayout;
class QLineEdit;
class QPushButton;

namespace variz {

class TfrmAnagraficaDitta : public QDialog
{
    Q_OBJECT
public:
    TfrmAnagraficaDitta(TAnagraficaDitta& riga, const QString& titolo, QWidget* parent = nullptr);

    QLineEdit* campo(const QString& colonna) const { return m_campi.value(colonna); }
    QPushButton* btnOk;
    QPushButton* btnAnnulla;

protected:
    // Adds an edit for a column with its label.
    QLineEdit* aggiungi(const QString& colonna, const QString& etichetta, int lunghezza = 0);
    // Copies the edits into the row.
    void leggi();
    // Confirmation: the row is read, then the editor's own check decides.
    virtual bool conferma() { return true; }

    TAnagraficaDitta& m_riga;
    QFormLayout* m_form;

private:
    QMap<QString, QLineEdit*> m_campi;
};

} // namespace variz
