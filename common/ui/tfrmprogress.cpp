#include "common/ui/tfrmprogress.h"
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace variz {

namespace {
constexpr int kWidth = 301;
constexpr int kHeight = 49;
constexpr int kHeightWithAbort = 102;
constexpr int kBarWidth = 284;
} // namespace

TfrmProgress::TfrmProgress(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setModal(false);
    lbl = new QLabel(this);
    progbar = new QProgressBar(this);
    progbar->setFixedWidth(kBarWidth);
    progbar->setRange(0, 100);
    progbar->setValue(0);
    progbar->setTextVisible(false);
    btnAbort = new QPushButton(QStringLiteral("Termina"), this);
    btnAbort->setAutoDefault(false);
    btnAbort->hide();
    connect(btnAbort, &QPushButton::clicked, this, [this] { m_aborted = true; });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(lbl);
    layout->addWidget(progbar, 0, Qt::AlignHCenter);
    layout->addWidget(btnAbort, 0, Qt::AlignHCenter);
    setFixedSize(kWidth, kHeight);
}

void TfrmProgress::addAbortButton()
{
    btnAbort->show();
    setFixedSize(kWidth, kHeightWithAbort);
    m_aborted = false;
}

void TfrmProgress::nextStep(const QString& caption)
{
    showCentred();
    setCaption(caption);
    doStep();
}

void TfrmProgress::setCaption(const QString& caption)
{
    if (caption.isEmpty())
        return;
    lbl->setText(caption);
    lbl->repaint();
}

void TfrmProgress::doStep()
{
    if (progbar->maximum() > progbar->minimum())
        progbar->setValue(std::min(progbar->value() + 1, progbar->maximum()));
}

void TfrmProgress::start(const QString& caption, int maximum)
{
    setWindowTitle(caption);
    lbl->setText(caption);
    progbar->setRange(0, std::max(maximum, 0));
    progbar->setValue(0);
    m_aborted = false;
    showCentred();
    QApplication::processEvents();
}

void TfrmProgress::step(int position, const QString& text)
{
    showCentred();
    setCaption(text);
    if (progbar->maximum() > progbar->minimum())
        progbar->setValue(std::clamp(position, progbar->minimum(), progbar->maximum()));
    // Lets the window repaint and the abort button be pressed while the work goes on.
    QApplication::processEvents();
}

void TfrmProgress::finish()
{
    hide();
    QApplication::processEvents();
}

void TfrmProgress::reject()
{
    if (btnAbort->isVisible())
        m_aborted = true;
}

void TfrmProgress::showCentred()
{
    if (!isHidden())
        return;
    // Centred on the owner's window, or on the screen without one.
    const QWidget* anchor = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = anchor ? anchor->frameGeometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
    show();
}

} // namespace variz
