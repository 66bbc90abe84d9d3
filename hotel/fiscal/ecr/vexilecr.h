#pragma once
// The Vexil register through its driver program (protocol 8): the receipt as TVexil
// records (fixed width), written for the driver and judged by its result code.
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

class IDatiECR;
class TFattura1;
class TVexil;

// The amount text of a Vexil record: the shortest form with ".", ".00" added to a whole
// amount (12.5, 12.00, 0.5).
QString ImportoVexil(Currency importo);
// Fills the driver object with the receipt's records; a zero quantity of a printed line
// becomes 1 in the document.
void RecordScontrinoVexil(TVexil& vexil, TFattura1& f, const TImpostazioniECR& imp, IDatiECR& dati);
// The pre-bill and one copy of the invoice. The cash closing takes the lines' amounts (what
// the customer owes), not quantity x price.
void RecordProformaVexil(TVexil& vexil, const TFattura1& f, const TImpostazioniECR& imp);
void RecordFatturaVexil(TVexil& vexil, DatiFatturaECR& dati, const TImpostazioniECR& imp);
// The driver object of the workstation's files and description width (default 30).
TVexil VexilECR(const TImpostazioniECR& imp);
void RegistraRendererVexil(TTabellaStampaECR& tabella);

} // namespace variz
