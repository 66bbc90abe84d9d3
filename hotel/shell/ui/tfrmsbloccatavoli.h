#pragma once
// TfrmSbloccaTavoli: chooses the restaurant table to unlock, by number or by position. The
// unlocking itself is TSblocchi's.
#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace variz::shell {

class TfrmSbloccaTavoli : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSbloccaTavoli(QWidget* parent = nullptr);

    // 0 by table number, 1 by table position.
    int FTipoSbloccoTavolo() const;
    QLineEdit* txtNumTavolo = nullptr;
    QLineEdit* txtPosTavolo = nullptr;
    QRadioButton* rbNumero = nullptr;
    QRadioButton* rbPosizione = nullptr;
};

} // namespace variz::shell
