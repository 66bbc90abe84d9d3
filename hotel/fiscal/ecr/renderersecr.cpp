#include "hotel/fiscal/ecr/renderersecr.h"
#include "common/core/errors.h"
#include "hotel/fiscal/ecr/custom.h"
#include "hotel/fiscal/ecr/ditron.h"
#include "hotel/fiscal/ecr/dtr.h"
#include "hotel/fiscal/ecr/ela.h"
#include "hotel/fiscal/ecr/epsonfp.h"
#include "hotel/fiscal/ecr/iswing.h"
#include "hotel/fiscal/ecr/macchi.h"
#include "hotel/fiscal/ecr/micrelececr.h"
#include "hotel/fiscal/ecr/rch.h"
#include "hotel/fiscal/ecr/sweda.h"
#include "hotel/fiscal/ecr/tmt801.h"
#include "hotel/fiscal/ecr/trei.h"
#include "hotel/fiscal/ecr/vexilecr.h"
#include "hotel/fiscal/ecr/wincor.h"
#include "hotel/fiscal/ecr/xonxoff.h"

namespace variz {

void RegistraRendererECRProgramma(TTabellaStampaECR& tabella, TConsegnaScontrinoDigitale digitale,
                                  std::function<void()> leggiMatricola)
{
    if (!leggiMatricola)
        leggiMatricola = [] {
            throw Exception(QStringLiteral("Scontrino stampato, ma la lettura della matricola del registratore non è "
                                           "disponibile."));
        };
    RegistraRendererCustom(tabella);
    RegistraRenderer3I(tabella);
    RegistraRendererISwing(tabella);
    RegistraRendererDtr(tabella);
    RegistraRendererRCH(tabella);
    RegistraRendererDitron(tabella);
    RegistraRendererWincor(tabella);
    RegistraRendererVexil(tabella);
    RegistraRendererELA(tabella);
    RegistraRendererSweda(tabella);
    RegistraRendererXonXoff(tabella);
    RegistraRendererEpsonFP(tabella);
    RegistraRendererItalianaMacchi(tabella);
    RegistraRendererTMT801FV(tabella);
    RegisterMicrelec<TLavoroECR>(tabella, &AdattaStampaECR);
    RegisterEpsonXml<TLavoroECR>(tabella, &AdattaStampaECR, std::move(digitale), std::move(leggiMatricola));
}

} // namespace variz
