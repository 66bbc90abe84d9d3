#pragma once
// The progress window of long operations: a text line over a step bar, with an optional
// "Termina" button that the caller polls through cancelled(). Shown without blocking the
// caller; step() lets the application process its pending events so the screen stays live.
#include "common/core/prompt.h"
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace variz {

class TfrmProgress : public QDialog, public ProgressReporter
{
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* owner = nullptr);

    // Shows the abort button (hidden until then) and clears the aborted flag.
    void addAbortButton();
    // Shows the window when hidden, puts the text into the label and advances the bar one step.
    void nextStep(const QString& caption);
    // A non-empty text replaces the label's and is painted at once; an empty one is ignored.
    void setCaption(const QString& caption);
    void doStep();
    bool aborted() const { return m_aborted; }

    // maximum <= 0 turns the bar into a busy indicator; a new start clears the aborted flag.
    void start(const QString& caption, int maximum) override;
    void step(int position, const QString& text) override;
    void finish() override;
    bool cancelled() const override { return m_aborted; }

    QProgressBar* progbar = nullptr;
    QLabel* lbl = nullptr;
    QPushButton* btnAbort = nullptr;

protected:
    // Escape and the window manager's close: an abort request when the caller offers one,
    // otherwise ignored (the work goes on whether the window is there or not).
    void reject() override;

private:
    void showCentred();

    bool m_aborted = false;
};

} // namespace variz
