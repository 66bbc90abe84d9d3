#include "common/services/checkvatserviceresponse.h"

#include "common/services/servicejson.h"

namespace variz {

void TCheckVatServiceResponse::ReadFrom(const JsonValue& o)
{
    Result = TServiceJson::Text(o, u"Result", Result);
    Errors = TServiceJson::Text(o, u"Errors", Errors);
    Stacktrace = TServiceJson::Text(o, u"Stacktrace", Stacktrace);
    Warnings = TServiceJson::Text(o, u"Warnings", Warnings);
    const JsonValue* r = o.find(u"Response");
    if (r && r->isObject())
        Response = r->toJSON();
    else
        Response = TServiceJson::Text(o, u"Response", Response);
}

} // namespace variz
