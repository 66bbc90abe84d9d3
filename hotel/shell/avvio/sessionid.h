#pragma once
// GeneraSessionID: the session number of one run of the back office, the CRC-32 of a new
// GUID, the workstation's name and the time; never 0 and never FFFFFFFF.
#include "common/core/datetime.h"
#include <QString>
#include <cstdint>

namespace variz {

uint32_t GeneraSessionID(const QString& nomePostazione);
// The number for a given GUID text and time (the GUID with braces).
uint32_t SessionIDDa(const QString& guid, const QString& nomePostazione, TDateTime adesso);

} // namespace variz
