#pragma once
// TfrmKitchenMonitorConfMessage: the notice shown when the network configuration could not
// be sent to the kitchen monitors. It closes itself (OK) after 30 seconds; sending again is
// the caller's.
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace variz {

class TfrmKitchenMonitorConfMessage : public QDialog
{
public:
    explicit TfrmKitchenMonitorConfMessage(QWidget* parent = nullptr);

    QLabel* lblMessage;
    QPushButton* btnOk;
    QTimer* tmr;

protected:
    void showEvent(QShowEvent* event) override;  // FormShow: starts the timer
    void done(int result) override;              // FormClose: stops it
};

} // namespace variz
