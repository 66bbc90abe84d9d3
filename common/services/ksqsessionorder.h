#pragma once
// TKSQSessionOrder: the order part of the session-lines status sent to the self-order kiosk
// service: the table's session uuid and the table number.
#include "common/json/rttijsonobject.h"

namespace variz {

class TKSQSessionOrder : public TRttiJSONObject
{
public:
    TNullableString Fuuid;
    TNullableInteger FresourceId;
    VARIZ_JSON_FIELDS(TKSQSessionOrder, TRttiJSONObject, Fuuid, FresourceId)
};

} // namespace variz
