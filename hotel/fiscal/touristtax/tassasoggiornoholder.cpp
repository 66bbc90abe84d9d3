#include "hotel/fiscal/touristtax/tassasoggiornoholder.h"

namespace variz {

void RegisterTassaSoggiornoFactory()
{
    TParametriHooks hooks = ParametriHooks();
    hooks.createTassaSoggiorno = [](const TParametriAzienda& azienda) -> std::unique_ptr<TTassaSoggiornoObject> {
        return std::make_unique<TTassaSoggiornoHolder>(azienda);
    };
    SetParametriHooks(std::move(hooks));
}

void UnregisterTassaSoggiornoFactory()
{
    TParametriHooks hooks = ParametriHooks();
    hooks.createTassaSoggiorno = nullptr;
    SetParametriHooks(std::move(hooks));
}

} // namespace variz
