#pragma once
// BlobId: the identifier of a blob as Firebird hands it out (ISC_QUAD), without the
// client headers. A zero id is no blob.
#include <cstdint>

namespace variz {

struct BlobId
{
    uint32_t high = 0;
    uint32_t low = 0;
    bool isNull() const { return high == 0 && low == 0; }
    bool operator==(const BlobId&) const = default;
};

} // namespace variz
