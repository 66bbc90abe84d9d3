#pragma once
// The start-up registration of the register renderers of this folder into the print table.
#include "hotel/fiscal/ecr/epsonxmlecr.h"
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

// digitale delivers the digital receipt of an Epson XML RT receipt (none: not delivered);
// leggiMatricola re-reads the RT serial number after a split receipt (none: the print
// raises that the reading is not available).
void RegistraRendererECRProgramma(TTabellaStampaECR& tabella, TConsegnaScontrinoDigitale digitale = {},
                                  std::function<void()> leggiMatricola = {});

} // namespace variz
