#pragma once
// TfrmDlgConfigFattElettPA: "Dati aggiuntivi Fattura Elettronica", the data of an invoice
// to a public administration; after OK Dati() holds them.
#include "hotel/reports/documents/datifattelettpa.h"
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace variz {

class TfrmDlgConfigFattElettPA : public QDialog
{
    Q_OBJECT
public:
    TfrmDlgConfigFattElettPA(const TDatiFattElettPA& dati, QWidget* parent = nullptr);

    const TDatiFattElettPA& Dati() const { return m_dati; }

    QCheckBox* chkCodiciCUPCIG;
    QComboBox* cbxSezione;
    QLineEdit* txtIdDocumento;
    QLineEdit* txtCodiceCUP;
    QLineEdit* txtCodiceCIG;
    QLineEdit* txtRifAmministrazione;
    QCheckBox* chkAllegati;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void chkCodiciCUPCIGClick();
    void txtIdDocumentoChange();

private:
    TDatiFattElettPA m_dati;
};

} // namespace variz
