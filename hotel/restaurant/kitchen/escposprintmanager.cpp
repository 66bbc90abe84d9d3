#include "hotel/restaurant/kitchen/escposprintmanager.h"
#include "common/timer/ttimerthread.h"
#include "hotel/restaurant/kitchen/escpossocketprinter.h"
#include <mutex>

namespace variz {

namespace {
std::recursive_mutex& queueLock()
{
    static std::recursive_mutex lock;
    return lock;
}
std::mutex& errorHandlerLock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

TESCPOSPrintManager::TESCPOSPrintManager(int printThreadIntervalMs, bool ignoreResponse)
    : FIgnoreResponse(ignoreResponse)
{
    FPrintThread = std::make_unique<TTimerThread>(uint32_t(printThreadIntervalMs));
    FPrintThread->SetStartOnEnable(true);
    FPrintThread->SetOnTimer([this](TTimerThread*) { PrintThreadTick(); });
    FPrintThread->SetEnabled(true);
}

TESCPOSPrintManager::~TESCPOSPrintManager()
{
    FPrintThread->SetEnabled(false);
    FPrintThread.reset();
    std::lock_guard<std::recursive_mutex> g(queueLock());
    FQueueList.clear();
}

void TESCPOSPrintManager::SetOnError(TESCPOSErrorEvent handler)
{
    std::lock_guard<std::mutex> g(errorHandlerLock());
    FOnError = std::move(handler);
}

void TESCPOSPrintManager::CreateQueue(int key, const QString& printerIP, int printerPort,
                                      const QString& printerDescription)
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    if (FQueueList.count(key))
        throw ESCPOSException(eptGeneric, printerIP, printerPort, printerDescription,
                              QStringLiteral("Print queue %1 already exists").arg(key));
    TESCPOSCommandQueue q;
    q.PrinterIP = printerIP;
    q.PrinterPort = printerPort;
    q.PrinterDescription = printerDescription;
    FQueueList.emplace(key, std::move(q));
}

void TESCPOSPrintManager::AddCommand(int key, TESCPOSCommand command)
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    const auto it = FQueueList.find(key);
    if (it == FQueueList.end())
        throw ESCPOSException(eptGeneric, QString(), 0, QString(), QStringLiteral("Print queue %1 not found").arg(key));
    it->second.Commands.push_back(std::move(command));
}

void TESCPOSPrintManager::AddPrintLine(int key, const QString& lineContent, TESCPOSFontStyleSet fontStyle,
                                       TESCPOSStringJustification justification, bool reverse)
{
    AddCommand(key, TESCPOSCommand::line(lineContent, fontStyle, justification, reverse));
}

void TESCPOSPrintManager::AddPaperCut(int key)
{
    AddCommand(key, TESCPOSCommand::of(TESCPOSCommand::PaperCut));
}

void TESCPOSPrintManager::AddPaperFeed(int key, int count)
{
    for (int i = 0; i < count; ++i)
        AddCommand(key, TESCPOSCommand::of(TESCPOSCommand::PaperFeed));
}

bool TESCPOSPrintManager::SetQueueReady(int key)
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    const auto it = FQueueList.find(key);
    if (it == FQueueList.end())
        return false;
    it->second.Ready = true;
    return true;
}

void TESCPOSPrintManager::DeleteQueue(int key)
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    FQueueList.erase(key);
}

void TESCPOSPrintManager::DeleteQueuesOfPrinter(const QString& printerDescription)
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    std::erase_if(FQueueList, [&](const auto& kv) { return kv.second.PrinterDescription == printerDescription; });
}

void TESCPOSPrintManager::StartPrintThread()
{
    FPrintThread->SetEnabled(true);
}

void TESCPOSPrintManager::StopPrintThread()
{
    FPrintThread->SetEnabled(false);
}

int TESCPOSPrintManager::QueueCount() const
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    return int(FQueueList.size());
}

std::vector<int> TESCPOSPrintManager::QueueKeys() const
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    std::vector<int> keys;
    for (const auto& kv : FQueueList)
        keys.push_back(kv.first);
    return keys;
}

TESCPOSCommandQueue TESCPOSPrintManager::Queue(int key) const
{
    std::lock_guard<std::recursive_mutex> g(queueLock());
    const auto it = FQueueList.find(key);
    return it == FQueueList.end() ? TESCPOSCommandQueue() : it->second;
}

void TESCPOSPrintManager::Print(const TESCPOSCommandQueue& queue)
{
    TESCPOSSocketPrinter printer(queue.PrinterIP, queue.PrinterPort, queue.PrinterDescription,
                                 ConnectTimeoutMs, CommandTimeoutMs);
    auto check = [&printer] {
        if (!printer.CheckStatus(2))
            throw ESCPOSException(printer.LastError().ErrorType, printer.IPAddress(), printer.Port(),
                                  printer.Description(), printer.LastError().ErrorMessage);
    };
    if (!FIgnoreResponse)
        check();
    printer.InitDocument();
    for (const TESCPOSCommand& c : queue.Commands)
        printer.SendCommand(c, false);
    if (!FIgnoreResponse)
        check();
}

void TESCPOSPrintManager::PrintQueue(int key)
{
    TESCPOSCommandQueue copy;
    {
        std::lock_guard<std::recursive_mutex> g(queueLock());
        const auto it = FQueueList.find(key);
        if (it == FQueueList.end())
            throw ESCPOSException(eptGeneric, QString(), 0, QString(),
                                  QStringLiteral("ESCPOS Print Manager: print queue (%1) not found.").arg(key));
        copy = it->second;
    }
    Print(copy);
}

void TESCPOSPrintManager::ReportError(const ESCPOSException& e)
{
    TESCPOSErrorEvent handler;
    {
        std::lock_guard<std::mutex> g(errorHandlerLock());
        handler = FOnError;
    }
    if (handler)
        handler(this, e);
}

void TESCPOSPrintManager::PrintThreadTick()
{
    // Jobs print in the order their numbers were drawn. Each job is copied under the lock and
    // printed without it; it is deleted only once the printer took it, so a failure leaves it
    // for the next pass.
    for (int key : QueueKeys()) {
        TESCPOSCommandQueue job;
        {
            std::lock_guard<std::recursive_mutex> g(queueLock());
            const auto it = FQueueList.find(key);
            if (it == FQueueList.end() || !it->second.Ready || it->second.Commands.empty())
                continue;
            job = it->second;
        }
        try {
            Print(job);
            DeleteQueue(key);
        } catch (const ESCPOSException& e) {
            ReportError(e);
        } catch (const Exception& e) {
            ReportError(ESCPOSException(eptUnknown, job.PrinterIP, job.PrinterPort, job.PrinterDescription, e.message()));
        } catch (const std::exception& e) {
            ReportError(ESCPOSException(eptUnknown, job.PrinterIP, job.PrinterPort, job.PrinterDescription,
                                        QString::fromUtf8(e.what())));
        }
    }
}

} // namespace variz
