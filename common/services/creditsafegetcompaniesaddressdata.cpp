#include "common/services/creditsafegetcompaniesaddressdata.h"

#include "common/services/servicejson.h"

namespace variz {

void TCreditSafeGetCompaniesAddressData::ReadFrom(const JsonValue& o)
{
    simpleValue = TServiceJson::Text(o, u"simpleValue", simpleValue);
    street = TServiceJson::Text(o, u"street", street);
    city = TServiceJson::Text(o, u"city", city);
    province = TServiceJson::Text(o, u"province", province);
    postCode = TServiceJson::Text(o, u"postCode", postCode);
    houseNo = TServiceJson::Text(o, u"houseNo", houseNo);
}

} // namespace variz
