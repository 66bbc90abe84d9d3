#pragma once
// ReleaseDate: the release date of a build of the program from its build number (the fourth
// number of the version). The login warns when the running build is more than two years
// away from today. Each release of ours adds its row at the end of the table.
#include "common/core/datetime.h"

namespace variz {

// The date (time 00:00) of the build; raises Exception "ReleaseDate: build %d non
// schedata!" for a number that is not in the table (no nearest row).
TDateTime ReleaseDate(int build);
// The number of rows of the table.
int ReleaseDateCount();

} // namespace variz
