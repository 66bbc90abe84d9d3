#pragma once
// The main window's timers as a table of enabling rules: for each timer, the settings that
// must hold for it to run and how its interval is set when it is enabled and after each run
// (every N minutes, a clock time, a fixed poll). Switching all background work on or off
// (AbilitaTimers) applies the table to the job registry: with "off" every timer stops.
#include "hotel/shell/jobs/timerorologio.h"
#include <QString>
#include <functional>
#include <vector>

namespace variz {

class TParametriAzienda;
class TRegistroJob;

// The settings the rules read, by key; an empty text is a missing setting.
struct TImpostazioniTimer
{
    std::function<QString(const QString& chiave)> valore;

    bool Si(const char* chiave) const;
    int Intero(const char* chiave, int predefinito) const;
    QString Testo(const char* chiave) const;
    QTime Ora(const char* chiave) const;

    // Over the loaded company and workstation settings, each key at its catalogue level.
    static TImpostazioniTimer Da(const TParametriAzienda& azienda);
};

struct TRegolaTimer
{
    const char* nome;
    std::function<bool(const TImpostazioniTimer&)> condizione;
    // Milliseconds until the next run: at the enabling step (primo) or after a run.
    std::function<qint64(const TImpostazioniTimer&, const QDateTime& adesso, bool primo)> intervallo;
};

const std::vector<TRegolaTimer>& TabellaTimer();
const TRegolaTimer* RegolaTimer(const QString& nome);

// Applies every rule that names a registered job: enabled when abilita and its condition
// hold, with the enabling interval.
void AbilitaTimers(TRegistroJob& jobs, const TImpostazioniTimer& imp, bool abilita, const QDateTime& adesso);
// The interval a job sets at the end of its run (its timer is re-enabled with it).
qint64 IntervalloDopoEsecuzione(const TRegolaTimer& regola, const TImpostazioniTimer& imp, const QDateTime& adesso);

} // namespace variz
