#pragma once
// RichiediMotivazioneStorno: asks the user for the reason of a cancellation and refuses to go
// on without one. The dialog is installed by the window layer (TfrmMotivStorni); without one
// (unattended runs) no reason can be chosen.
#include "common/printing/tmotivstorni.h"
#include <functional>

namespace variz {

// Shows the reasons of the logic modally; true when the user confirmed a reason
// (logic.FMotStornoSelezionata set), false when the dialog was closed without one.
using MotivStorniDialog = std::function<bool(TMotivStorni& logic)>;
void SetMotivStorniDialog(MotivStorniDialog dialog); // an empty function removes it

// The reserved codes are the settings object's h_motivazioneStorni_trasferimentoExtra,
// _partenzaAnticipata, _scorporaConto and _annullaCheckIn. Returns the chosen reason's
// CODICE; with none chosen shows "La motivazione storno è obbligatoria. Operazione
// interrotta!" once (error dialog) and returns -1. Database errors raise.
int RichiediMotivazioneStorno(Connection& connection, int trasfExtra, int partAnticip, int scorpConto,
                              int annullaCheckIn);

} // namespace variz
