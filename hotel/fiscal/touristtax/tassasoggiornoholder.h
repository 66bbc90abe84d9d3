#pragma once
// TTassaSoggiornoHolder: the tourist-tax calculator as the settings object holds it
// (TParametri::TassaSoggiorno), built from the company settings when the settings are
// loaded. RegisterTassaSoggiornoFactory makes the settings load create it.
#include "hotel/fiscal/touristtax/tassasoggiorno.h"
#include "hotel/settings/params/parametrihooks.h"

namespace variz {

class TTassaSoggiornoHolder : public TTassaSoggiorno, public TTassaSoggiornoObject
{
public:
    explicit TTassaSoggiornoHolder(const TParametriAzienda& parametri) : TTassaSoggiorno(parametri) {}
    explicit TTassaSoggiornoHolder(const TTassaSoggiornoSettings& settings) : TTassaSoggiorno(settings) {}
};

// Sets the tourist-tax factory of the settings hooks, leaving the other hooks as they are.
void RegisterTassaSoggiornoFactory();
// Removes the factory again (the other hooks stay); settings loaded later hold no object.
void UnregisterTassaSoggiornoFactory();

} // namespace variz
