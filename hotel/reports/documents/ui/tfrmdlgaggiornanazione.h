#pragma once
// TfrmDlgAggiornaNazione: "Aggiornamento nazione", completes the ISO code of a nation; OK
// stores it and closes, an empty code or a missing nation only beeps.
#include "hotel/reports/documents/nazioneiso.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace variz {

class TfrmDlgAggiornaNazione : public QDialog
{
    Q_OBJECT
public:
    TfrmDlgAggiornaNazione(Connection& conn, const QString& siglaNazione, QWidget* parent = nullptr);

    QLabel* lblNazione;
    QLineEdit* txtSigla;
    QLineEdit* txtISO;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    TNazioneISO m_nazione;
};

} // namespace variz
