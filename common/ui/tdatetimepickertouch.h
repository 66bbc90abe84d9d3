#pragma once
// TDateTimePickerTouch: the touch date-and-time picker ("Impostare data e ora"): four large
// columns for the date, hours, minutes and seconds over TDateTimeTouchModel, the chosen
// date-time running under them, a button back to the clock, "Annulla" and "Ok". The caller
// reads CurrentDatetime after "Ok".
#include "common/ui/datetimetouchmodel.h"
#include <QDialog>
#include <QTimer>

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace variz {

class TDateTimePickerTouch : public QDialog
{
public:
    explicit TDateTimePickerTouch(QWidget* owner = nullptr, std::function<QDateTime()> clock = {});

    QDateTime CurrentDatetime() const { return m_model.CurrentDatetime(); }

    QDateEdit* spnData = nullptr;
    QSpinBox* spnOre = nullptr;
    QSpinBox* spnMinuti = nullptr;
    QSpinBox* spnSecondi = nullptr;
    QLabel* lblCurrentDate = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnResynchronizeClock = nullptr;
    QTimer tmrSynchronizeClock;

private:
    void Mostra();
    TDateTimeTouchModel m_model;
};

} // namespace variz
