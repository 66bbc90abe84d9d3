#pragma once
// EmettiConNumeroDDT: writes a delivery note under the company's delivery-note numbering
// lock (H_ProssimoDT, in the configuration database, outside the document's transaction):
// the number is advanced before the write, given back when the write fails while it is
// still the last one, and the lock is released on every path. Two writers never share a
// number; a crash between the advance and the write leaves at worst a gap, which is logged.
#include <functional>

namespace variz {

class TAzienda;

// scrivi receives the number; returns that number. Raises what scrivi raised.
int EmettiConNumeroDDT(TAzienda& azienda, const std::function<void(int numero)>& scrivi);

} // namespace variz
