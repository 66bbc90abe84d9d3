#pragma once
// The RCH I-Swing register through the register host program (protocol 15): the receipt,
// and the pre-bill and invoice text of documenti3i.h in the I-Swing dialect (no fiscal invoice).
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class TFattura1;

// tipo: the workstation's "7Ext_Rc_TipoXonXoff", which chooses the tender numbers.
QStringList ComandiScontrinoISwingNet(TFattura1& fattura, const TImpostazioniECR& imp);
void RegistraRendererISwing(TTabellaStampaECR& tabella);

} // namespace variz
