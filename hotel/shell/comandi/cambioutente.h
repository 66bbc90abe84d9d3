#pragma once
// TCambioUtente: replaces the logged-in user without restarting. Interactively the login
// window asks (company fixed to the current one); from an automation client the user's
// credential is required, since a client that could name any user would take that user's
// rights. The new user's record is loaded aside first, so a user that cannot be loaded
// leaves the previous one in place, its restrictions applied and the logs labelled with it.
// The commands' rights follow the user object (its menu list), so the new user's
// restrictions apply at once; a change re-labels the logs, shows "Utente: " and the name,
// and tells the point of sale (also when nothing changed).
#include <QString>
#include <functional>

namespace variz {

class TUtente;

class ILoginCambioUtente
{
public:
    virtual ~ILoginCambioUtente() = default;
    // The login for a change of user on the company; the accepted operator's name, or an
    // empty text when the login was not confirmed.
    virtual QString Chiedi(const QString& azienda) = 0;
};

class TCambioUtente
{
public:
    static const QString kUtenteNonValido;

    struct Servizi
    {
        TUtente* utente = nullptr;                           // the program's user
        ILoginCambioUtente* login = nullptr;
        QString azienda;
        std::function<void(const QString&)> etichettaLog;    // saves pending records, then labels
        std::function<void(const QString&)> mostraUtente;    // the status panel
        std::function<void()> notificaPos;                   // "Change_User" to the point of sale
        std::function<void()> riavviaInattivita;             // restarts the idle count
        std::function<bool()> bloccoAttivo;                  // the idle lock is on
    };

    explicit TCambioUtente(Servizi servizi);

    // Empty name: asks through the login window. A name: switches from inside the program.
    void CambiaUtente(const QString& nome = {});
    // An automation client's change: true when the user exists and the credential is his;
    // otherwise nothing changes.
    bool CambiaUtenteAutomazione(const QString& nome, const QString& credenziale);
    bool LoginVisibile() const { return m_loginVisibile; }
    // How the point of sale is told (set by whoever owns that channel).
    void SetNotificaPos(std::function<void()> notifica) { m_s.notificaPos = std::move(notifica); }

private:
    // Loads the user aside and switches to it; false (previous user kept) when it cannot.
    bool passaA(const QString& nome, const QString* credenziale);
    void loginCompletato();

    Servizi m_s;
    bool m_loginVisibile = false;
};

} // namespace variz
