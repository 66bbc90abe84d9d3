#pragma once
// TKSQSessionLine: one order line of a table's session as the self-order kiosk service reads
// it: the kitchen monitor's ids and state, the kiosk's own ids, the dish, its dimensions,
// the amount (written in cents) and the quantity (written in thousandths).
#include "common/json/rttijsonobject.h"

namespace variz {

class TKSQSessionLine : public TRttiJSONObject
{
public:
    TNullableInteger Fid;
    TNullableInteger FexternalId;
    TNullableInteger ForderId;
    TNullableInteger FksqId;
    TNullableInteger FayceTypeId;
    TNullableString Fname;
    TNullableString Fstatus;
    TNullableInteger FitemCoreId;
    TNullableInteger FitemDimension1;
    TNullableInteger FitemDimension2;
    TNullableDecimal2 Famount;
    TNullableDecimal3 Fquantity;
    VARIZ_JSON_FIELDS(TKSQSessionLine, TRttiJSONObject, Fid, FexternalId, ForderId, FksqId,
                      FayceTypeId, Fname, Fstatus, FitemCoreId, FitemDimension1,
                      FitemDimension2, Famount, Fquantity)
};

} // namespace variz
