#pragma once
// WriteLogCloud: one record of the cloud change log (voids and changes on restaurant tables
// and hotel stays that the cloud services read later). Windows, data modules and the
// automation objects call it; the program's log manager, registered at start-up, decides
// whether to keep the record and writes it. Without a registered manager nothing is written.
// Safe to call from worker threads.
#include "common/core/currency.h"
#include <QString>
#include <functional>
#include <optional>

namespace variz {

struct TLogCloudRecord
{
    int tavoloNumero = -1;                 // -1: none
    int piattoCodice = -1;                 // -1: none
    std::optional<Currency> qtaStorno;     // none: no quantity
    std::optional<Currency> valoreStorno;  // none: no amount
    QString motivazioneDescr;              // empty: none
    int motivazioneId = -1;
    int clienteCodice = -1;
    QString note;
    int cameriereId = -1;                  // below 0: none
    int tipo = 0;
    bool force = false;                    // write even when the cloud export is off
    bool logOrlevo = false;                // read the table's opening time and pre-bill state
};

using WriteLogCloudHook = std::function<void(const TLogCloudRecord&)>;
// Registers the log manager (an empty function removes it).
void SetWriteLogCloudHook(WriteLogCloudHook hook);
void WriteLogCloud(const TLogCloudRecord& record);

} // namespace variz
