#pragma once
// TESCPOSPrintManager: the spooler of the ESC/POS kitchen printers. Callers build jobs, one
// command queue per integer key, and mark them ready; an interval thread prints every ready
// job in key order over a fresh connection and deletes it once printed. A job that fails
// stays for the next pass and is reported through OnError (on the interval thread).
//
// One lock, shared by every manager of the process, guards the queues. A pass holds it only
// to pick and to delete jobs, never while it talks to a printer, so a caller that queues a
// ticket never waits for a slow printer.
#include "hotel/restaurant/kitchen/escposexception.h"
#include "hotel/restaurant/kitchen/escposprotocol.h"
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace variz {

class TTimerThread;

class TESCPOSPrintManager
{
public:
    using TESCPOSErrorEvent = std::function<void(TESCPOSPrintManager* sender, const ESCPOSException& e)>;

    TESCPOSPrintManager(int printThreadIntervalMs, bool ignoreResponse);
    virtual ~TESCPOSPrintManager();
    TESCPOSPrintManager(const TESCPOSPrintManager&) = delete;
    TESCPOSPrintManager& operator=(const TESCPOSPrintManager&) = delete;

    void SetOnError(TESCPOSErrorEvent handler);
    bool IgnoreResponse() const { return FIgnoreResponse; }

    void CreateQueue(int key, const QString& printerIP, int printerPort, const QString& printerDescription);
    void AddCommand(int key, TESCPOSCommand command);
    void AddPrintLine(int key, const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                      TESCPOSStringJustification justification, bool reverse);
    void AddPaperCut(int key);
    void AddPaperFeed(int key, int count);
    bool SetQueueReady(int key);
    void DeleteQueue(int key);
    void DeleteQueuesOfPrinter(const QString& printerDescription);
    void StartPrintThread();
    void StopPrintThread();
    // Jobs still waiting or failing.
    int QueueCount() const;
    std::vector<int> QueueKeys() const;
    // A copy of one job (empty when the key is unknown).
    TESCPOSCommandQueue Queue(int key) const;

    // Sends one job now (on the caller's thread); raises on any failure.
    void PrintQueue(int key);
    // One print pass; the interval thread runs it, tests may call it directly.
    void PrintThreadTick();

    // Printer time-outs (connect 5 s, reply 3 s); tests shorten them.
    int ConnectTimeoutMs = 5000;
    int CommandTimeoutMs = 3000;

private:
    void Print(const TESCPOSCommandQueue& queue);
    void ReportError(const ESCPOSException& e);

    std::map<int, TESCPOSCommandQueue> FQueueList;
    std::unique_ptr<TTimerThread> FPrintThread;
    TESCPOSErrorEvent FOnError;
    bool FIgnoreResponse;
};

} // namespace variz
