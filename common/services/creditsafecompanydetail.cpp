#include "common/services/creditsafecompanydetail.h"

#include "common/services/servicejson.h"

namespace variz {

void TCreditSafeCompanyDetail::ReadFrom(const JsonValue& o)
{
    id = TServiceJson::Text(o, u"id", id);
    country = TServiceJson::Text(o, u"country", country);
    regNo = TServiceJson::Text(o, u"regNo", regNo);
    safeNo = TServiceJson::Text(o, u"safeNo", safeNo);
    name = TServiceJson::Text(o, u"name", name);
    if (const JsonValue* a = o.find(u"address"); a && a->isObject())
        address.ReadFrom(*a);
    status = TServiceJson::Text(o, u"status", status);
    officeType = TServiceJson::Text(o, u"officeType", officeType);
    companyType = TServiceJson::Text(o, u"type", companyType);
    dateOfLatestAccounts = TServiceJson::Text(o, u"dateOfLatestAccounts", dateOfLatestAccounts);
}

} // namespace variz
