#pragma once
// TfrmImpostaSveglia ("Imposta sveglia"): asks the time of a room's wake-up call. OK closes
// only on a valid "hh:mm"; the caller reads Ora() and sends the call.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/nuovogruppomodel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace variz {

class TfrmImpostaSveglia : public TfrmBaseDialogs
{
public:
    explicit TfrmImpostaSveglia(QWidget* owner = nullptr);
    // Valid after OK.
    TOraSveglia Ora() const { return m_ora; }

    QLabel* pnlCamera;
    QLabel* lblSveglia;
    QLineEdit* txtSveglia;
    QPushButton *btnOk, *btnAnnulla;

private:
    TOraSveglia m_ora;
};

} // namespace variz
