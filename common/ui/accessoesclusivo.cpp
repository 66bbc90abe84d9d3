#include "common/ui/accessoesclusivo.h"
#include "common/core/errors.h"
#include "common/db/attachedusers.h"
#include "common/db/dbaccess.h"
#include "common/ui/windowregistry.h"

namespace variz {

namespace {
IWindowRegistry* g_registry = nullptr;
}

IWindowRegistry* WindowRegistry()
{
    return g_registry;
}

void SetWindowRegistry(IWindowRegistry* registry)
{
    g_registry = registry;
}

void CheckAccessoEsclusivo(IWindowRegistry* windows, bool usaConnDedicata, Connection* companyConn)
{
    const QStringList open = windows ? windows->OpenWindowNames() : QStringList();
    if (open.size() > 1 || (open.size() == 1 && open.first() != kStartPanelName))
        throw Exception(QStringLiteral("E' possibile accedere a questa funzione solo quando non vi sono altre "
                                       "finestre aperte all'interno dell'applicazione!"));
    if (open.size() == 1)
        windows->BringToFront(kStartPanelName);

    if (usaConnDedicata || !companyConn)
        return;
    // Every attachment must be seen: a partial list would let a busy database pass.
    int programUsers = 0;
    for (const AttachedUser& u : AllAttachedUsers(*companyConn))
        if (TDBAccess::GetDBUser(u.userName) == dbuPlusOrlevoHotelBeauty && ++programUsers > 2)
            throw Exception(QStringLiteral("Altre postazioni risultano connesse al database in questo momento: "
                                           "impossibile accedere alla funzione selezionata!"));
}

void CheckAccessoEsclusivo(bool usaConnDedicata, Connection* companyConn)
{
    CheckAccessoEsclusivo(WindowRegistry(), usaConnDedicata, companyConn);
}

} // namespace variz
