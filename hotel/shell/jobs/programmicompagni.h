#pragma once
// The companion programs of the workstation (handheld host, cash-register host, host service,
// menu browser, customer screen, cash-machine connector, companion programs listed in
// APPLICAZIONI): each is started at most once at a time and remembered by its tracked process,
// so enabling the timers again starts only those whose process is gone, and closing ends only
// the processes this program started, never another user's copy of the same program.
#include "common/sys/processes.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

class TImpostazioniTimer;

struct TProgrammaCompagno
{
    QString nome;      // key: the program's name without folder and ".exe" ("Ordervox")
    QString programma; // path to start
    QString parametri;
};

class TProgrammiCompagni
{
public:
    struct Sistema
    {
        std::function<ProcessHandle(const QString& programma, const QString& parametri)> avvia = [](const QString& p,
                                                                                                  const QString& a) {
            return StartProgram(p, a);
        };
        std::function<bool(const ProcessHandle&)> vivo = IsProcessAlive;
        std::function<bool(const ProcessHandle&, int timeoutMs)> termina = EndProcess;
    };

    TProgrammiCompagni() = default;
    explicit TProgrammiCompagni(Sistema sistema) : m_sistema(std::move(sistema)) {}

    // Starts the program unless the process started for its name still runs; true when it
    // was started now. A program that cannot be started is not reported (its start is retried
    // at the next call).
    bool Avvia(const TProgrammaCompagno& programma);
    bool InEsecuzione(const QString& nome) const;
    // Ends the tracked processes among nomi (all of them for an empty list), waiting up to
    // timeoutMs for each; answers the names that were running and were ended.
    QStringList Termina(const QStringList& nomi, int timeoutMs = 5000);

private:
    Sistema m_sistema;
    QHash<QString, ProcessHandle> m_avviati;
};

// The companion programs that enabling the timers opens, by the settings, in their order
// (handheld host, cash-register host, host service, menu browser, customer screen), their
// paths under cartella (the programs' folder).
QList<TProgrammaCompagno> ProgrammiCompagniAvvio(const TImpostazioniTimer& imp, const QString& cartella);
// The handheld host chosen by system and host kind ("Ordervox", "Pockvox", "Tapvox", "Mobivox").
QString NomeSatellite(int tipoSistema, int tipoHost);
bool ESatellite(const QString& nome);

} // namespace variz
