#pragma once
// WriteLogCloud: the hotel rules' entry to the cloud change log (changed reservations, rates,
// rooms), beside WriteLog for the user-activity log. The rules only describe the change;
// the program's start-up installs the writer, which decides whether the cloud export is on
// (or the record is forced), drops what must not go out and stamps the time. Without an
// installed writer a record is dropped. Safe to call from worker threads.
#include "common/core/currency.h"
#include <QString>
#include <cstdint>
#include <functional>

namespace variz {

// One change. -1 in an integer or amount means "no value" (a room change has no table
// article, no quantity and no amount).
struct CloudLogRecord
{
    int tavoloNumero = -1;   // the hotel rules put the reservation code here
    int piattoCodice = -1;
    Currency qtaStorno = Currency::fromUnits(-1);
    Currency valoreStorno = Currency::fromUnits(-1);
    QString motivazioneDescr;
    int motivazioneId = -1;
    int clienteCodice = -1;
    QString note;
    int cameriereId = -1;
    int tipo = 0;            // kind of change: 11 reservation, 12 daily rate, 13 room
    bool force = false;      // written even with the cloud export off
    bool logOrlevo = false;  // a point-of-sale record (reads the table's opening)
};

using WriteLogCloudHook = std::function<void(const CloudLogRecord&)>;

// Replaces the writer; the result names this installation (never 0) for
// RemoveWriteLogCloudHook.
std::uint64_t SetWriteLogCloudHook(WriteLogCloudHook hook);
// Drops the writer only while the installation named by token is still the current one.
bool RemoveWriteLogCloudHook(std::uint64_t token);
// Hands the record to the current writer, called outside the lock: a writer may still run
// after it was replaced, so it must stay safe to call after its owner is gone.
void WriteLogCloud(const CloudLogRecord& record);

} // namespace variz
