#include "hotel/settings/login/readers/lettorecardlogin.h"
#include "hotel/settings/login/readers/pcsccardaccess.h"
#include "hotel/settings/login/readers/transponderserialreader.h"

namespace variz {

std::unique_ptr<ILoginCardReader> CreaLettoreCardLogin(TTipoCardLogin supporto, const QString& porta,
                                                       const TChipCardCampi& campi)
{
    switch (supporto) {
    case TTipoCardLogin::tclSmartCard:
        return std::make_unique<TChipCardReader>(std::make_unique<TPcscCardAccess>(), campi);
    case TTipoCardLogin::tclTransponderOrderman:
    case TTipoCardLogin::tclTransponderATW:
        return std::make_unique<TTransponderSerialReader>(supporto, porta);
    default:
        return nullptr;
    }
}

} // namespace variz
