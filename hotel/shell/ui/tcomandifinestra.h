#pragma once
// TComandiFinestra: connects the main window to its commands. It owns the command runner
// and the change of user, registers the commands this build can run
// (unlocks, point-of-sale launch, change of user, retail program, window arrangement), puts
// the table's other commands in each ribbon tab's "Altri comandi" menu, disabled with the
// reason as their tip, and shows a refusal as an error message.
#include <QString>
#include <memory>

class QMdiArea;
class QStatusBar;
class QLabel;
class QMainWindow;

namespace variz {

class TAvvioVariz;
class TCambioUtente;
class TEsecutoreComandi;
class TRibbon;

namespace shell {

class TComandiFinestra
{
public:
    TComandiFinestra(QMainWindow& main, const TAvvioVariz& avvio, TRibbon& ribbon, QMdiArea& area, QLabel& pannelloUtente);
    ~TComandiFinestra();

    // Runs a command; a refusal or a failure is shown as an error. False when it did not run.
    bool Esegui(const QString& nome);
    TEsecutoreComandi& Esecutore() { return *m_esecutore; }
    TCambioUtente* Cambio() { return m_cambio.get(); }

private:
    class Login;
    void registra();
    void popolaRibbon();

    QMainWindow& m_main;
    const TAvvioVariz& m_avvio;
    TRibbon& m_ribbon;
    QMdiArea& m_area;
    std::unique_ptr<TEsecutoreComandi> m_esecutore;
    std::unique_ptr<Login> m_login;
    std::unique_ptr<TCambioUtente> m_cambio;
};

} // namespace shell
} // namespace variz
