#pragma once
// TfrmSbloccaSezionali: chooses which document number series to unlock: one series, all the
// series of this workstation, all series, or the series whose last date lies in the future.
#include <QDialog>

class QComboBox;
class QRadioButton;

namespace variz {
class Connection;
}

namespace variz::shell {

class TfrmSbloccaSezionali : public QDialog
{
    Q_OBJECT
public:
    // The series of the company database fill the list (by description).
    TfrmSbloccaSezionali(Connection& azienda, const QString& postazione, QWidget* parent = nullptr);

    int FIdSezionale() const;   // -1 when none is chosen
    bool FSezSingolo() const;
    bool FTuttiSezPost() const;
    bool FTuttiSez() const;
    bool FTuttiSezPostDataNoCongrua() const;

    QComboBox* cboSezionali = nullptr;
    QRadioButton* rbSingolo = nullptr;
    QRadioButton* rbTuttiPostazione = nullptr;
    QRadioButton* rbTutti = nullptr;
    QRadioButton* rbDataNonCongrua = nullptr;
};

} // namespace variz::shell
