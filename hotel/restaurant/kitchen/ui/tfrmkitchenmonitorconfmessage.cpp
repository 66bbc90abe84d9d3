#include "hotel/restaurant/kitchen/ui/tfrmkitchenmonitorconfmessage.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace variz {

TfrmKitchenMonitorConfMessage::TfrmKitchenMonitorConfMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("KitchenMonitor - Invio Configurazione"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setText(QStringLiteral("Attenzione! Si è verificato un errore. \n\n"
                                       "Controllare che tutti i KitchenMonitors configurati siano accesi e raggiungibili.\n\n"
                                       "(Ogni 30 secondi l'applicazione farà un tentativo automatico di invio configurazione)"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);

    tmr = new QTimer(this);
    tmr->setInterval(30000);
    tmr->setSingleShot(true);
    connect(tmr, &QTimer::timeout, this, [this] {
        tmr->stop();
        done(QDialog::Accepted);
    });

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(lblMessage, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOk);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    // 470 wide as designed; tall enough for the three paragraphs in the system's font.
    setFixedSize(470, std::max(128, layout->heightForWidth(470)));
}

void TfrmKitchenMonitorConfMessage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    tmr->start();
}

void TfrmKitchenMonitorConfMessage::done(int result)
{
    tmr->stop();
    QDialog::done(result);
}

} // namespace variz
