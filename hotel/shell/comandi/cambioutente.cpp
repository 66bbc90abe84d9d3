#include "hotel/shell/comandi/cambioutente.h"
#include "common/core/prompt.h"
#include "hotel/settings/company/utente.h"

namespace variz {

const QString TCambioUtente::kUtenteNonValido = QStringLiteral("Utente non valido!");

TCambioUtente::TCambioUtente(Servizi servizi) : m_s(std::move(servizi)) {}

void TCambioUtente::loginCompletato()
{
    if (m_s.bloccoAttivo && m_s.bloccoAttivo() && m_s.riavviaInattivita)
        m_s.riavviaInattivita();
}

bool TCambioUtente::passaA(const QString& nome, const QString* credenziale)
{
    TUtente nuovo = *m_s.utente;
    nuovo.nome = nome;
    const bool valido = !nome.isEmpty() && nuovo.Refresh() && (!credenziale || nuovo.CheckPassword(*credenziale));
    if (valido) {
        *m_s.utente = nuovo;
        if (m_s.etichettaLog)
            m_s.etichettaLog(m_s.utente->nome);
    }
    if (m_s.mostraUtente)
        m_s.mostraUtente(m_s.utente->nome);
    return valido;
}

void TCambioUtente::CambiaUtente(const QString& nome)
{
    if (m_loginVisibile) {
        loginCompletato();
        return;
    }
    if (!nome.isEmpty()) {
        loginCompletato();
        passaA(nome, nullptr);
        return;
    }
    m_loginVisibile = true;
    struct Fine
    {
        TCambioUtente& c;
        ~Fine()
        {
            // The point of sale hears of every change, also a refused or an empty one.
            if (c.m_s.notificaPos)
                c.m_s.notificaPos();
            c.m_loginVisibile = false;
        }
    } fine{*this};
    const QString precedente = m_s.utente->nome;
    const QString scelto = m_s.login ? m_s.login->Chiedi(m_s.azienda) : QString();
    if (scelto.isEmpty() || scelto == precedente)
        return;
    if (!passaA(scelto, nullptr))
        MessageDlgBeep(kUtenteNonValido, MsgDlgType::Error, mbOK);
}

bool TCambioUtente::CambiaUtenteAutomazione(const QString& nome, const QString& credenziale)
{
    if (m_loginVisibile) {
        loginCompletato();
        return false;
    }
    loginCompletato();
    return passaA(nome, &credenziale);
}

} // namespace variz
