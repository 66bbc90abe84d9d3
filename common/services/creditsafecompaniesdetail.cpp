#include "common/services/creditsafecompaniesdetail.h"

#include "common/services/servicejson.h"

namespace variz {

void TCreditSafeCompaniesDetail::ReadFrom(const JsonValue& o)
{
    totalSize = TServiceJson::Int(o, u"totalSize", totalSize);
    const JsonValue* list = o.find(u"companies");
    if (!list || !list->isArray())
        return;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->at(i).isObject())
            continue;
        TCreditSafeCompanyDetail company;
        company.ReadFrom(list->at(i));
        companies.append(company);
    }
}

} // namespace variz
