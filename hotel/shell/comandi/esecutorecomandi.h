#pragma once
// TEsecutoreComandi: runs a command of the main window's table by name. The common steps
// live here once: the user's right on the command's ribbon item (CheckUser), the refusal of
// a user who closes the cash blind, the busy indication around the work (cleared on every
// way out) and, for dialogs that change shared data, the background jobs paused while the
// dialog is open and restored afterwards, also when it fails. The work itself is a handler
// registered by the window or the logic that owns it; a command with none is not available
// in this build.
#include <QHash>
#include <QString>
#include <functional>

namespace variz {

class TUtente;

class TEsecutoreComandi
{
public:
    // utente: the logged-in user, asked at each run (a change of user reloads it).
    explicit TEsecutoreComandi(std::function<const TUtente*()> utente);

    void Registra(const QString& nome, std::function<void()> lavoro);
    bool Disponibile(const QString& nome) const { return m_lavori.contains(nome); }
    // Switches the background jobs off (false) and back on by the settings (true).
    void SetAbilitaTimers(std::function<void(bool)> abilita) { m_abilitaTimers = std::move(abilita); }

    // False when the user was refused (and told so). A command that this build cannot run
    // raises its reason; errors of the work pass to the caller after the steps above were
    // undone.
    bool Esegui(const QString& nome);

private:
    std::function<const TUtente*()> m_utente;
    std::function<void(bool)> m_abilitaTimers;
    QHash<QString, std::function<void()>> m_lavori;
};

} // namespace variz
