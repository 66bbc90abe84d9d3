#pragma once
// TEsecutoreComandi: runs a command of the main window's table by name. The common steps
// live here once: the rights check on the command's item, the refusal of a user who closes
// the cash blind, the busy indication around the work (cleared on every way out) and, for
// dialogs that change shared data, the background jobs paused while the dialog is open and
// restored afterwards, also when it fails. The work itself is a handler registered by the
// window or the logic that owns it; a command with none is not available in this build.
#include <QHash>
#include <QString>
#include <functional>

namespace variz {

class TDirittiMain;
struct TComandoMain;

class TEsecutoreComandi
{
public:
    // chiusureAlBuio: whether the logged-in user closes the cash blind (asked at each run,
    // since the user may change).
    TEsecutoreComandi(TDirittiMain& diritti, std::function<bool()> chiusureAlBuio);

    void Registra(const QString& nome, std::function<void()> lavoro);
    bool Disponibile(const QString& nome) const { return m_lavori.contains(nome); }
    // Switches the background jobs off (false) and back on by the settings (true).
    void SetAbilitaTimers(std::function<void(bool)> abilita) { m_abilitaTimers = std::move(abilita); }

    // Raises the refusal, or "not available" with the reason, before any work starts;
    // errors of the work pass to the caller after the steps above were undone.
    void Esegui(const QString& nome);

private:
    TDirittiMain& m_diritti;
    std::function<bool()> m_chiusureAlBuio;
    std::function<void(bool)> m_abilitaTimers;
    QHash<QString, std::function<void()>> m_lavori;
};

} // namespace variz
