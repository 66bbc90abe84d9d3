#pragma once
// Closing the main window and its automation clients, without windows: the close question,
// and closing the clients before work that needs the database alone (resets, closures,
// maintenance) and at the end of the program. The automation servers live in their own
// modules and are reached through IClientiAutomazione.
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

class Connection;
class ProgressReporter;
class TClients;
class TProgrammiCompagni;

// Connected clients by kind: the remote server's active clients and the in-process objects,
// with how many of each are touch points of sale.
struct TConteggioClienti
{
    int remoti = 0;
    int remotiPuntiVendita = 0;
    int oggetti = 0;
    int oggettiPuntiVendita = 0;
};

class IClientiAutomazione
{
public:
    virtual ~IClientiAutomazione() = default;
    virtual TConteggioClienti Conteggio() const = 0;
    // Who is still connected (all, or the touch points of sale), for the report.
    virtual QStringList Connessi(bool soloPuntiVendita) const = 0;
    // Asks the clients to quit; a client that fails to hear it is the server's to ignore.
    virtual void ChiediUscita(bool soloPuntiVendita) = 0;
};

// Until the automation servers are part of the build: nobody is connected.
class TNessunClienteAutomazione : public IClientiAutomazione
{
public:
    TConteggioClienti Conteggio() const override { return {}; }
    QStringList Connessi(bool) const override { return {}; }
    void ChiediUscita(bool) override {}
};

// The number the other windows test before exclusive work: with soloPuntiVendita the remote
// touch points of sale plus 1 when any in-process object is one, else every client.
int ApplicazioniOLEAttive(const TConteggioClienti& c, bool soloPuntiVendita);

// The programs ended when all clients are closed, and when only the points of sale are.
QStringList ProgrammiChiusuraClienti(bool soloPuntiVendita);

struct TEsitoChiusuraClienti
{
    QStringList rimasti;   // clients still connected when the wait ended
    QStringList terminati; // programs this program had started and has ended
    QString satellite;     // the handheld host that was ended ("" when none was running)
};

class TChiusuraApplicazioni
{
public:
    TChiusuraApplicazioni(IClientiAutomazione& clienti, TProgrammiCompagni& programmi);

    // Waits between two counts; by default the main thread's events go on meanwhile.
    std::function<void(int ms)> attendi;
    // Tells the other workstations that the handheld host is gone.
    std::function<void(const QString& satellite)> avvisaChiusuraSatellite;
    int passi = 100;
    int passoMs = 100;

    // Asks the clients to quit, waits about ten seconds at most for them (only the asked kind
    // is counted), reports by a forced log line those still connected, then ends the
    // companion programs that this program started. satellite is the handheld host started by
    // the timers ("" when none).
    TEsitoChiusuraClienti Chiudi(bool soloPuntiVendita, const QString& satellite, ProgressReporter* progresso);

private:
    IClientiAutomazione& m_clienti;
    TProgrammiCompagni& m_programmi;
};

// The close question of the main window. True when the window may close.
struct TStatoChiusura
{
    bool chiusuraAppAuto = false;   // automatic exit
    bool chiusuraAppUpdate = false; // exit for a program update
    bool codeESCPOS = false;        // kitchen tickets still queued
    bool chiusuraAutoInCorso = false;
};
bool PuoChiudere(const TStatoChiusura& stato);

// Width of the first status-bar panel for a window of that width.
int LarghezzaPannelloStato(int larghezzaFinestra);

// The notice to every other workstation of the company that the handheld host has ended.
// Answers how many messages were queued.
int AvvisaChiusuraSatellite(Connection& company, const TClients& clienti, int idPostazione, const QString& satellite);

} // namespace variz
