#include "common/ui/tdlgtouchpopup.h"
#include <QLabel>
#include <QPushButton>

namespace variz {

namespace {
constexpr int kWidth = 367;
constexpr int kHeight = 265;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 57;

QString buttonStyle(const char* face, const char* pressed)
{
    return QStringLiteral("QPushButton { background-color: %1; color: white; font-weight: bold; font-size: 24px;"
                          " border: 1px solid #404040; }"
                          " QPushButton:pressed { background-color: %2; }")
        .arg(QLatin1String(face), QLatin1String(pressed));
}
} // namespace

TdlgTouchPopup::TdlgTouchPopup(QWidget* owner, TdlgTouchPopupMode mode, bool monospaced)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_mode(mode)
{
    setModal(true);
    setFixedSize(kWidth, kHeight);

    lblMsg = new QLabel(this);
    lblMsg->setGeometry(7, 7, 353, 185);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setAutoFillBackground(true);
    lblMsg->setStyleSheet(QStringLiteral("QLabel { background-color: white; color: black; }"));
    QFont font(monospaced ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    font.setStyleHint(monospaced ? QFont::Monospace : QFont::SansSerif);
    font.setPixelSize(16);
    lblMsg->setFont(font);

    const int top = kHeight - kButtonHeight - 8;
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setGeometry(7, top, kButtonWidth, kButtonHeight);
    btnOk->setStyleSheet(buttonStyle("green", "lime"));
    btnNo = new QPushButton(QStringLiteral("NO"), this);
    btnNo->setGeometry(kWidth - 7 - kButtonWidth, top, kButtonWidth, kButtonHeight);
    btnNo->setStyleSheet(buttonStyle("maroon", "red"));
    btnNo->setVisible(mode == TdlgTouchPopupMode::tpmYesNo);

    connect(btnOk, &QPushButton::clicked, this, [this] {
        m_response = TdlgTouchPopupResponse::tprYes;
        accept();
    });
    connect(btnNo, &QPushButton::clicked, this, [this] {
        m_response = TdlgTouchPopupResponse::tprNo;
        reject();
    });
}

} // namespace variz
