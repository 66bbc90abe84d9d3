#include "hotel/fiscal/ecr/renderersecr.h"
#include "hotel/fiscal/ecr/custom.h"
#include "hotel/fiscal/ecr/dtr.h"
#include "hotel/fiscal/ecr/iswing.h"
#include "hotel/fiscal/ecr/trei.h"

namespace variz {

void RegistraRendererECRProgramma(TTabellaStampaECR& tabella)
{
    RegistraRendererCustom(tabella);
    RegistraRenderer3I(tabella);
    RegistraRendererISwing(tabella);
    RegistraRendererDtr(tabella);
}

} // namespace variz
