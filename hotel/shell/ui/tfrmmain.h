#pragma once
// TfrmMain: the back office's main window, thin over the start-up (TAvvioVariz): the ribbon
// with the edition's commands, the status panels of the company and the user, the caption
// "%s - %s". Commands whose windows are not part of this build are listed and disabled.
// It owns the background work (TJobsMain): timers on at the end of the start, the command
// endpoints open, all of it off when the window closes.
#include <QMainWindow>

class QLabel;

namespace variz {

class TAvvioVariz;
class TJobsMain;
class TRibbon;

namespace shell {

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(const TAvvioVariz& avvio, QWidget* parent = nullptr);

    TRibbon* Ribbon() const { return m_ribbon; }
    // The background work; none when the start did not load the settings.
    TJobsMain* Jobs() const { return m_jobs; }
    QLabel* Pannello(int i) const { return m_pannelli[i]; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const TAvvioVariz& m_avvio;
    TRibbon* m_ribbon = nullptr;
    TJobsMain* m_jobs = nullptr;
    QLabel* m_pannelli[3] = {};
};

} // namespace shell
} // namespace variz
