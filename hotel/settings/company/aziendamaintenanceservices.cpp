#include "hotel/settings/company/aziendamaintenanceservices.h"
#include "hotel/settings/company/dailyresetstep.h"
#include "hotel/settings/company/hotelarchiveresets.h"
#include "hotel/settings/company/registerhostlink.h"

namespace variz {

namespace {

TAziendaMaintenanceServices& services()
{
    static TAziendaMaintenanceServices instance;
    return instance;
}

} // namespace

const TAziendaMaintenanceServices& AziendaMaintenanceServices()
{
    return services();
}

void SetAziendaMaintenanceServices(TAziendaMaintenanceServices value)
{
    services() = std::move(value);
}

} // namespace variz
