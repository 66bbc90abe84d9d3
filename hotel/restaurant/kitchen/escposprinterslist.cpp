#include "hotel/restaurant/kitchen/escposprinterslist.h"
#include "common/db/cursor.h"

namespace variz {

TESCPOSPrinterInfo TESCPOSPrintersList::FindByDesc(const QString& deviceDesc) const
{
    for (const TESCPOSPrinterInfo& p : *this)
        if (p.Description == deviceDesc)
            return p;
    return {};
}

TESCPOSPrintersList TESCPOSPrintersList::Load(Connection& company)
{
    TESCPOSPrintersList list;
    Cursor c(company, QStringLiteral("SELECT DESCRIZIONE, COALESCE(IPADDRESS, ''), COALESCE(PORT, 0) FROM STAMPANTI_ESCPOS "
                                     "WHERE ENABLED = TRUE ORDER BY ID"));
    c.open();
    for (; !c.eof(); c.next())
        list.push_back({c.field(0).toString(), c.field(1).toString(), int(c.field(2).toInt())});
    return list;
}

} // namespace variz
