#pragma once
// TPeriodo: a run of consecutive nights of a stay under one season: the season's position,
// the first night, the day after the last night, and the season's package flag and price band.
#include "common/core/datetime.h"

namespace variz {

struct TPeriodo
{
    int Indice = 0;
    TDateTime Da = 0;
    TDateTime A = 0;
    bool Pacchetto = false;
    int Id_FasciaPrezzo = 0;

    bool operator==(const TPeriodo&) const = default;
};

} // namespace variz
