#pragma once
// TAvvioPos: starts the touch point of sale from the back office. Before it starts, the days
// before today must have their definitive accounting closure: the restaurant edition runs
// the missing automatic closures itself, the hotel plus edition refuses and names the day.
// It then records whether the telematic cash register answers ("7Ext_Rc_RegistratoreRT_OnLine",
// read by the point of sale) and starts the program with the back office's own switches.
// Which day is examined is a pure function of the clock and the settings (tested as a table);
// the closure, the register test and the program start are services given by the caller.
#include "common/core/datetime.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace variz {

class Connection;
class ProgressReporter;

struct TImpostazioniPos
{
    int edizione = 1;                   // 2 restaurant, 3 hotel plus: the editions that check closures
    bool avviaChiusNonEff = false;      // HR_AvviaChiusNonEff: run the missing closures (restaurant)
    bool avvisoChiusNoEff = false;      // HR_AvvisoChiusNoEff: refuse on a missing closure (hotel plus)
    bool avviaChiusAuto = false;        // HR_AvviaChiusAuto
    TDateTime oraAvviaChiusAuto = 0;    // HR_OraAvviaChiusAuto, a time of day
    bool dataStampaDocAuto = false;     // R_DataStampaDocAuto: a planned automatic document print
    int anno = 0, mese = 0, giorno = 0, ore = 0, minuti = 0; // its date and time (R_StampaDoc_*)
    bool regTelematico = false;         // the register works in the telematic mode
    bool collegamentoRegistratore = false; // HR_Ext7Attivo
    int protocollo = 0;                 // the register's protocol number (19 is never tested)
    bool ignoraControlliApertura = false; // HR_RegTelematico_IgnoraControlliApertura
    bool terminal = false;              // the back office was started with "/terminal"
    QString hostname;                   // ... and with "/h:"
};

// Whether the closures are examined at all at that moment.
bool ControlloChiusure(TDateTime adesso, const TImpostazioniPos& imp);
// The day whose closure is examined first (as a date).
TDateTime GiornoRiferimento(TDateTime adesso, const TImpostazioniPos& imp);
// The point of sale's arguments: "/terminal" and "/h:" with the host name, each when given.
// Handed over as a list, so no name can add arguments of its own.
QStringList ArgomentiPos(bool terminal, const QString& hostname);

class TAvvioPos
{
public:
    static const QString kProgramma;     // the point of sale's program file, in the program folder
    static const QString kChiusuraMancante;
    static const QString kOnLine;        // the workstation setting written before the start

    struct Servizi
    {
        std::function<bool()> diritti;                          // the user's right; false ends the launch
        std::function<void(TDateTime giorno)> chiusuraAutomatica; // empty: not part of this build
        std::function<bool()> statoRegistratore;                // true when the register answers
        std::function<void(const QString& siNo)> scriviOnLine;  // database and cached values
        std::function<bool(const QStringList& argomenti)> avvia; // starts the program
        std::function<void(bool)> modalitaBeauty;               // the program-wide beauty flag
        std::function<TDateTime()> adesso;                      // the program clock by default
        ProgressReporter* progresso = nullptr;
    };

    TAvvioPos(Connection& azienda, const TImpostazioniPos& imp, Servizi servizi);
    // True when the point of sale was started. A failed closure raises.
    bool Avvia(bool beauty);

private:
    // Runs the missing closures of the restaurant edition; false when one cannot run here.
    bool chiusureRistorante(TDateTime riferimento);
    bool chiusaDefinitiva(TDateTime giorno, bool& esiste);
    int documentiDelGiorno(TDateTime giorno);
    void avanza(const QString& testo);

    Connection& m_conn;
    TImpostazioniPos m_imp;
    Servizi m_servizi;
    int m_passo = 0;
};

} // namespace variz
