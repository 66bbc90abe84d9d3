#include "hotel/settings/company/aziendanimbara.h"
#include <mutex>

namespace variz {

namespace {
std::mutex g_mutex;
NumerazioneNimbaraFactory g_factory;
} // namespace

void SetNumerazioneNimbaraFactory(NumerazioneNimbaraFactory factory)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_factory = std::move(factory);
}

NumerazioneNimbaraFactory GetNumerazioneNimbaraFactory()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_factory;
}

} // namespace variz
