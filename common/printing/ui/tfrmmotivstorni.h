#pragma once
// TfrmMotivStorni: the cancellation-reason dialog, a list of the reasons that TMotivStorni
// allows; OK with a reason chosen accepts it, OK with none beeps and stays, Annulla closes
// without a choice. InstallMotivStorniDialog makes RichiediMotivazioneStorno use it.
#include "common/printing/tmotivstorni.h"
#include <QDialog>

class QListWidget;
class QPushButton;

namespace variz {

class TfrmMotivStorni : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmMotivStorni(TMotivStorni& logic, QWidget* owner = nullptr);

    QListWidget* lstMotivi = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

private:
    void confirm();
    TMotivStorni& m_logic;
};

void InstallMotivStorniDialog();

} // namespace variz
