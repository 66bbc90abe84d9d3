#pragma once
// TKSQResponseGetSessionLinesStatus: the answer to the kiosk service's request for the state
// of the lines of a table's session.
#include "common/json/rttijsonobject.h"
#include "common/services/ksqsessionlinestatus.h"

namespace variz {

class TKSQResponseGetSessionLinesStatus : public TRttiJSONObject
{
public:
    TKSQSessionLineStatus Fsessionlinestatus;
    VARIZ_JSON_FIELDS(TKSQResponseGetSessionLinesStatus, TRttiJSONObject, Fsessionlinestatus)
};

} // namespace variz
