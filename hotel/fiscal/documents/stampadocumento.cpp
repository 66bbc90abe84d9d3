#include "hotel/fiscal/documents/stampadocumento.h"
#include "common/core/errors.h"
#include <atomic>

namespace variz {

namespace {
std::atomic<IStampaDocumento*> g_stampa{nullptr};
}

IStampaDocumento& StampaDocumento()
{
    IStampaDocumento* s = g_stampa.load();
    if (!s)
        throw Exception(QStringLiteral("Stampa dei documenti non disponibile"));
    return *s;
}

void SetStampaDocumento(IStampaDocumento* stampa)
{
    g_stampa.store(stampa);
}

} // namespace variz
