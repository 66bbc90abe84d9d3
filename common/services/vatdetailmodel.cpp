#include "common/services/vatdetailmodel.h"

#include "common/services/servicejson.h"

namespace variz {

namespace {

QString trimControls(const QString& s)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && s.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 32)
        --end;
    return s.mid(begin, end - begin);
}

} // namespace

void TVatDetailModel::ReadFrom(const JsonValue& o)
{
    VatNumber = TServiceJson::Text(o, u"VatNumber", VatNumber);
    RequestDate = TServiceJson::Text(o, u"RequestDate", RequestDate);
    Valid = TServiceJson::Text(o, u"Valid", Valid);
    Name = TServiceJson::Text(o, u"Name", Name);
    RawAddress = TServiceJson::Text(o, u"RawAddress", RawAddress);
    Address = TServiceJson::Text(o, u"Address", Address);
    CountryCode = TServiceJson::Text(o, u"CountryCode", CountryCode);
    Cap = TServiceJson::Text(o, u"Cap", Cap);
    City = TServiceJson::Text(o, u"City", City);
    Province = TServiceJson::Text(o, u"Province", Province);
    ResponseMessage = TServiceJson::Text(o, u"ResponseMessage", ResponseMessage);
}

void TVatDetailModel::TrimValues()
{
    for (QString* f : {&VatNumber, &RequestDate, &Valid, &Name, &RawAddress, &Address, &CountryCode, &Cap,
                       &City, &Province, &ResponseMessage})
        *f = trimControls(*f);
}

} // namespace variz
