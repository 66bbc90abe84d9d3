#pragma once
// TKMSessionLineState: what the kitchen monitor reports of one line of a table's session.
#include <QString>
#include <cstdint>

namespace variz {

struct TKMSessionLineState
{
    int64_t id = 0;
    int64_t externalId = 0;   // the order line (MOVTAV.ID)
    int64_t orderId = 0;
    QString name;
    QString status;
};

} // namespace variz
