#pragma once
// The large message popup of touch workstations: a white message over a green "OK" and,
// in the yes/no mode, a maroon "NO". Closing it any other way than "OK" answers no.
#include <QDialog>

class QLabel;
class QPushButton;

namespace variz {

enum class TdlgTouchPopupMode { tpmYes, tpmYesNo };
enum class TdlgTouchPopupResponse { tprYes, tprNo };

class TdlgTouchPopup : public QDialog
{
    Q_OBJECT
public:
    // monospaced: the message in Courier New (aligned columns), else Arial.
    explicit TdlgTouchPopup(QWidget* owner = nullptr, TdlgTouchPopupMode mode = TdlgTouchPopupMode::tpmYesNo,
                            bool monospaced = false);

    TdlgTouchPopupResponse Response() const { return m_response; }
    TdlgTouchPopupMode Mode() const { return m_mode; }

    QLabel* lblMsg = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnNo = nullptr;

private:
    TdlgTouchPopupMode m_mode;
    TdlgTouchPopupResponse m_response = TdlgTouchPopupResponse::tprNo;
};

} // namespace variz
