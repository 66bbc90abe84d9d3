#pragma once
// TfrmMain: the back office's main window, thin over the start-up (TAvvioVariz): the ribbon
// with the edition's commands, the status panels of the company and the user, the caption
// "%s - %s". Commands whose windows are not part of this build are listed and disabled.
#include <QMainWindow>

class QLabel;
class QMdiArea;

namespace variz {

class TAvvioVariz;
class TRibbon;

namespace shell {

class TAspettoMain;

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(const TAvvioVariz& avvio, QWidget* parent = nullptr);

    TRibbon* Ribbon() const { return m_ribbon; }
    QLabel* Pannello(int i) const { return m_pannelli[i]; }
    // Look, language, tray notices.
    TAspettoMain* Aspetto() const { return m_aspetto; }
    QMdiArea* AreaMdi() const { return m_area; }

protected:
    void changeEvent(QEvent* event) override;

private:
    const TAvvioVariz& m_avvio;
    TRibbon* m_ribbon = nullptr;
    QLabel* m_pannelli[3] = {};
    TAspettoMain* m_aspetto = nullptr;
    QMdiArea* m_area = nullptr;
};

} // namespace shell
} // namespace variz
