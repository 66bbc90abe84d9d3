#pragma once
// IStagioni: the seasons of a price list in collection order, as a stay is split by them.
// The seasons collection of the hotel settings (TStagioni) implements it.
#include "common/pricing/stagione.h"

namespace variz {

class IStagioni
{
public:
    virtual ~IStagioni() = default;
    virtual int Count() const = 0;
    virtual const TStagione& GetItem(int index) const = 0;
};

} // namespace variz
