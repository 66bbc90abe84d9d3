#include "hotel/shell/comandi/esecutorecomandi.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/text/textescape.h"
#include "hotel/settings/company/utentecomandi.h"
#include "hotel/shell/comandi/comandimain.h"

namespace variz {

namespace {

// Undoes a step on every way out of a command.
class AllaFine
{
public:
    explicit AllaFine(std::function<void()> f) : m_f(std::move(f)) {}
    ~AllaFine()
    {
        if (m_f)
            m_f();
    }
    AllaFine(const AllaFine&) = delete;
    AllaFine& operator=(const AllaFine&) = delete;

private:
    std::function<void()> m_f;
};

} // namespace

TEsecutoreComandi::TEsecutoreComandi(std::function<const TUtente*()> utente) : m_utente(std::move(utente)) {}

void TEsecutoreComandi::Registra(const QString& nome, std::function<void()> lavoro)
{
    m_lavori.insert(nome, std::move(lavoro));
}

bool TEsecutoreComandi::Esegui(const QString& nome)
{
    const TComandoMain* c = CercaComando(nome);
    const auto it = m_lavori.constFind(nome);
    if (!c || it == m_lavori.constEnd())
        throw Exception(c ? MotivoNonDisponibile(*c) : QStringLiteral("Comando sconosciuto: %1").arg(nome));
    const TUtente* utente = m_utente ? m_utente() : nullptr;
    if (!c->diritto.isEmpty() && !CheckUser(utente, c->diritto, TogliAmpersand(c->caption)))
        return false;
    if (c->cieco && !CheckVenditeStatistiche(utente))
        return false;
    const bool pausa = (c->tipo == TTipoComando::ModaleTimer || c->tipo == TTipoComando::Esclusivo) && m_abilitaTimers;
    if (pausa)
        m_abilitaTimers(false);
    AllaFine timers([&] {
        if (pausa)
            m_abilitaTimers(true);
    });
    // Routines and programs set the busy indication themselves where they need it.
    const bool attesa = c->tipo != TTipoComando::Routine && c->tipo != TTipoComando::Programma;
    if (attesa)
        MostraAttesa(true);
    AllaFine occupato([attesa] {
        if (attesa)
            MostraAttesa(false);
    });
    (*it)();
    return true;
}

} // namespace variz
