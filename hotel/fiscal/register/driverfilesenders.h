#pragma once
// The senders of the protocols whose register is driven by its maker's driver program
// through exchange files: RCH (protocol 0), Ditron (1) and Wincor/Nixdorf (16). The caller
// builds the command lines; the sender writes them for the driver and judges its answer.
//
// An answer file left from an earlier run is removed before the input is written, so that
// it is never read as this run's answer. Every wait is bounded (TRCSendContext::waitMs) and
// cancellable; a driver that does not answer in time raises "Si è verificato un errore
// durante il collegamento con il registratore di cassa: %s".
#include <QString>
#include <QStringList>

namespace variz {

struct TRCSendContext;

// Default driver programs, looked up on PATH ("7Ext_Rc_FileExe" names another).
inline constexpr const char* RchDriverProgram = "rch-ecr-driver";
inline constexpr const char* WincorDriverProgram = "wincor-ecr-driver";

// RCH: writes "7Ext_Rc_FileInput" (default Scontrino.inp) headed by the register's address
// ("7Ext_Rc_RCHEthernet", "7Ext_Rc_RCHEthernetIP") or by the serial port, "9600,N,8,1" and
// the number of commands; runs "7Ext_Rc_FileExe" and waits for it to end; reads
// "7Ext_Rc_FileOutput" (default Scontrino.out) into commands. Its second line must be
// exactly "OK". quiet leaves the busy indication off.
void InviaComandiRCH(QStringList& commands, bool quiet, const TRCSendContext& context);

// Ditron: the driver runs already. Waits for it to take a previous input, writes the input
// (default scontrino.inp), waits for the output (default scontrino.out); a first line that
// is not empty is the driver's error. commands is empty afterwards, in every case.
void InviaComandiFileScambio(QStringList& commands, bool quiet, const TRCSendContext& context);

// Wincor/Nixdorf: writes the input (default Scontr.txt) and runs "7Ext_Rc_FileExe" with its
// path as the only argument, waiting for it to end. The driver gives no answer.
void InviaComandiFileEseguibile(const QStringList& commands, const TRCSendContext& context);

} // namespace variz
