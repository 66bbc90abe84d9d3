#include "hotel/settings/company/clients.h"
#include "common/core/errors.h"

namespace variz {

const TClient& TClients::GetItem(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Indice della lista fuori dai limiti (%1)").arg(index));
    return *FList[size_t(index)];
}

} // namespace variz
