#pragma once
// TAziendaMaintenanceServices: the implementations of the higher layers that the company
// maintenance calls, registered once at start-up (tests register fakes). A missing one makes
// the operation that needs it fail before it changes anything.
#include <functional>
#include <memory>

namespace variz {

class THotelArchiveResets;
class TDailyResetStep;
class TRegisterHostLink;

struct TAziendaMaintenanceServices
{
    std::function<std::unique_ptr<THotelArchiveResets>()> hotelResets;
    std::function<std::unique_ptr<TDailyResetStep>()> restaurantDailyReset;
    std::function<std::unique_ptr<TDailyResetStep>()> accountsDailyReset;
    std::function<std::unique_ptr<TRegisterHostLink>()> registerHostLink;
    // Called after customers were deleted: the planning board must be refreshed.
    std::function<void()> customersDeleted;
};

const TAziendaMaintenanceServices& AziendaMaintenanceServices();
void SetAziendaMaintenanceServices(TAziendaMaintenanceServices services);

} // namespace variz
