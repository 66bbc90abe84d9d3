#pragma once
// TKSQSessionLineStatus: the order of a table's session and its lines.
#include "common/json/rttijsonobject.h"
#include "common/services/ksqsessionline.h"
#include "common/services/ksqsessionorder.h"

namespace variz {

class TKSQSessionLineStatus : public TRttiJSONObject
{
public:
    TKSQSessionOrder Forder;
    TObjectList<TKSQSessionLine> Flines;
    VARIZ_JSON_FIELDS(TKSQSessionLineStatus, TRttiJSONObject, Forder, Flines)
};

} // namespace variz
