#pragma once
// The start-up registration of the register renderers of this folder into the print table.
#include "hotel/fiscal/ecr/stampaecr.h"

namespace variz {

void RegistraRendererECRProgramma(TTabellaStampaECR& tabella);

} // namespace variz
