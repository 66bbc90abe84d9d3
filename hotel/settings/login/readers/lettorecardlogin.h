#pragma once
// The card reader of a workstation's card support, for the login model: the serial
// transponders on port, chip cards through PC/SC with the card map's fields. None for
// tclNoCard and for the driver readers, which plug in where their drivers are built.
#include "hotel/settings/login/logincardreader.h"
#include "hotel/settings/login/readers/chipcardreader.h"
#include <memory>

namespace variz {

std::unique_ptr<ILoginCardReader> CreaLettoreCardLogin(TTipoCardLogin supporto, const QString& porta,
                                                       const TChipCardCampi& campi = {});

} // namespace variz
