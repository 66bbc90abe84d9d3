#pragma once
// TLockRecord: a record lock a window took and remembers, to release it when it closes or
// moves to another record.
#include <vector>

namespace variz {

// Lock kinds of LOCKS.TIPO as the callers use them.
enum TLockType : int {
    ltCalcoloRette = 1,        // the posting of the nightly room charges (0, 0)
    ltPrenotazione = 2,        // a reservation (code, 0) and each of its rooms (code, room)
    ltPrenotazioneBeauty = 3,  // a beauty reservation (id, 0)
};

struct TLockRecord
{
    int ltType = 0;
    int nRif1 = 0;
    int nRif2 = 0;
};

using TLockRecordList = std::vector<TLockRecord>;

} // namespace variz
