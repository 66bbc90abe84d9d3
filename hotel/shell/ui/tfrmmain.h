#pragma once
// TfrmMain: the back office's main window, thin over the start-up (TAvvioVariz): the ribbon
// with the edition's commands, the status panels of the company and the user, the caption
// "%s - %s". Commands whose windows are not part of this build are listed and disabled.
// It owns the background work (TJobsMain): timers on at the end of the start, the command
// endpoints open, all of it off when the window closes.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QMdiArea;

namespace variz {

class TAvvioVariz;
class TJobsMain;
class TRibbon;

namespace shell {

class TAspettoMain;
class TComandiFinestra;

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(const TAvvioVariz& avvio, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TRibbon* Ribbon() const { return m_ribbon; }
    // The background work; none when the start did not load the settings.
    TJobsMain* Jobs() const { return m_jobs; }
    QLabel* Pannello(int i) const { return m_pannelli[i]; }
    // Look, language, tray notices.
    TAspettoMain* Aspetto() const { return m_aspetto; }
    QMdiArea* AreaMdi() const { return m_area; }
    // The commands: rights, runner, change of user (tcomandifinestra.h).
    TComandiFinestra& Comandi() const { return *m_comandi; }

    // The module window of that component name among the MDI children, restored and brought
    // to the front when found.
    bool IsOpen(const QString& nome);
    bool IsNotOpen(const QString& nome) { return !IsOpen(nome); }
    // Empty name: asks through the login window; a name: switches from inside the program.
    void CambiaUtente(const QString& nome = {});
    // An automation client's change of user: only with the user's credential; false when
    // refused. Runs on the main thread whatever thread calls it.
    bool CambiaUtenteAutomazione(const QString& nome, const QString& credenziale);
    // The generic text report, always run on the main thread (callers on other threads wait
    // for it and receive its error).
    void StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool showPreview,
                              const QString& reportPers, bool showdialog);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs the work on the main thread, waiting for it from another thread; its error is
    // raised to the caller.
    void sulThreadPrincipale(const std::function<void()>& lavoro);

    const TAvvioVariz& m_avvio;
    TRibbon* m_ribbon = nullptr;
    QMdiArea* m_area = nullptr;
    std::unique_ptr<TComandiFinestra> m_comandi;
    TJobsMain* m_jobs = nullptr;
    QLabel* m_pannelli[3] = {};
    TAspettoMain* m_aspetto = nullptr;
    bool m_chiusuraAppAuto = false; // the automatic exit closes without asking
};

} // namespace shell
} // namespace variz
