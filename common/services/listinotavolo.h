#pragma once
// GetListinoTavolo: the dish price list that applies to a restaurant table now: a timed
// price list whose hours of an enabled weekday hold the moment (limited to its tables when
// the limit is in use), else the table's own list unless it is obsolete, else the default
// (1, or 0 when a price list is mandatory). Table 0 stands for no particular table.
// A slot's hours run from the start of its "_Dalle" minute to the end of its "_Alle" minute;
// an "_Alle" earlier in the day than "_Dalle" (02:00 after 22:00, 20:10 after 20:30) falls
// on the next day.
//
// Calls from different threads are served one at a time. GetListinoTavolo(int) reads the
// calling thread's company connection (dbAzienda()), so any thread may call it; the form
// that takes a connection must be given one that the calling thread may use. Database errors and a table of a
// slot that is not a number reach the caller. A start or end time that is not a valid time
// leaves that slot without a window.
#include "common/core/datetime.h"

namespace variz {

class Connection;
class IListiniATempoSettings;

// With the registered settings, the company connection and the program clock.
int GetListinoTavolo(int nTavolo);
int GetListinoTavolo(int nTavolo, const IListiniATempoSettings& settings, Connection& conn,
                     TDateTime adesso);

// The settings GetListinoTavolo(int) reads (not owned; nullptr unregisters). Without them it
// raises "Impostazioni dei listini a tempo non disponibili".
void SetListiniATempoSettings(const IListiniATempoSettings* settings);

} // namespace variz
