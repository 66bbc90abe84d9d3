#pragma once
// ImpostaFatturaElettronica: the start-up question, asked once per company, whether the
// company issues electronic invoices. The answer is stored with the notice flag in one
// transaction (all the rows or none), then in memory; a question closed without an answer
// stores nothing and comes back at the next start.
#include <QString>
#include <optional>

namespace variz {

class TParametri;
class TParametriAzienda;

// The question: the e-invoice page of the activation window.
class IAttivazioneFatturaElettronica
{
public:
    virtual ~IAttivazioneFatturaElettronica() = default;
    // True for "Si, attiva Fatturazione Elettronica", false for "No, non sono soggetto alla
    // Fattura elettronica", nothing when closed otherwise.
    virtual std::optional<bool> ChiediFatturaElettronica() = 0;
};

// The description printed on the courtesy copy once electronic invoicing is on.
extern const QString kDescFatturaCortesiaElettronica;

// Whether the main window asks at start-up: from 1 January 2019, while neither
// fattElett_Attiva nor fattElett_Avviso is set.
bool DaChiedereFatturaElettronica(const TParametri& parametri, int anno, int mese, int giorno);
// Database errors of the writes reach the caller, nothing changed in memory.
void ImpostaFatturaElettronica(IAttivazioneFatturaElettronica& domanda, TParametriAzienda& azienda,
                               TParametri& parametri);

} // namespace variz
