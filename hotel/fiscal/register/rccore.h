#pragma once
// TRCCore: the base of every fiscal-register link. It carries the traffic events, the
// cancellation flag that every wait of a link checks, the bounds of those waits and the
// rule that one register serves one operation at a time (RegisterOperationLock).
//
// Waits: a link never waits without a bound. Time-outs given as -1 take the link's default
// for that wait; -2 (the system's "no limit") takes LongestWaitMs. Cancel() may be called
// from any thread; the wait in progress then ends with EAbort "Operazione annullata.".
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

namespace variz {

class TRCCore
{
public:
    using DataEvent = std::function<void(TRCCore& sender, const QByteArray& data)>;

    static constexpr int LongestWaitMs = 120000;     // what "no limit" becomes
    static constexpr int DefaultBusyWaitMs = 30000;  // for a register held by another operation

    virtual ~TRCCore();
    TRCCore(const TRCCore&) = delete;
    TRCCore& operator=(const TRCCore&) = delete;

    // Called with each message just before it is written, and with each non-empty reply or
    // received block. Called on the thread that runs the operation.
    DataEvent FOnDataSent;
    DataEvent FOnDataReceived;

    // The name the messages carry ("[TRCCoreRegivox]...").
    virtual QString ClassName() const = 0;
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual bool Connected() const = 0;

    // Asks the operation in progress (or the next one) to stop waiting. Thread-safe.
    void Cancel() { m_cancel.store(true); }
    bool CancelRequested() const { return m_cancel.load(); }
    // Clears a cancellation so that the link can be used again.
    void ResetCancel() { m_cancel.store(false); }

    // Longest wait for the register while another operation holds it.
    int FBusyTimeout = DefaultBusyWaitMs;

    // A time-out as the system passes it (ms; -1 default, -2 no limit) made a real bound.
    static int EffectiveTimeout(int value, int defaultMs);

protected:
    TRCCore() = default;

    // The identity of the register the link reaches; links with equal keys never run
    // operations at the same time.
    virtual QString RegisterKey() const = 0;

    // Holds the register for the lifetime of the object; nests on the same link.
    class Operation
    {
    public:
        explicit Operation(TRCCore& link);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        TRCCore& m_link;
        QString m_key;
    };

    // "[<class name>]\r\n\r\n<text>", the form of every message of a link.
    QString Msg(const QString& text) const;
    [[noreturn]] void Fail(const QString& text) const;
    void ThrowIfCancelled() const;
    // Sleeps ms milliseconds in short slices, raising EAbort when cancelled.
    void Pause(int ms) const;

    void NotifySent(const QByteArray& data);
    void NotifyReceived(const QByteArray& data);

    const std::atomic<bool>& CancelFlag() const { return m_cancel; }

private:
    std::atomic<bool> m_cancel{false};
};

} // namespace variz
