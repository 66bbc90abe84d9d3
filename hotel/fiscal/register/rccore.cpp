#include "hotel/fiscal/register/rccore.h"
#include "common/core/errors.h"
#include "hotel/fiscal/register/registeroperationlock.h"
#include <algorithm>
#include <chrono>
#include <thread>

namespace variz {

TRCCore::~TRCCore() = default;

int TRCCore::EffectiveTimeout(int value, int defaultMs)
{
    if (value >= 0)
        return std::min(value, LongestWaitMs);
    if (value == -1)
        return defaultMs;
    return LongestWaitMs;
}

TRCCore::Operation::Operation(TRCCore& link)
    : m_link(link), m_key(link.RegisterKey())
{
    link.ThrowIfCancelled();
    if (!RegisterOperationLock::Acquire(m_key, &link, link.FBusyTimeout, &link.m_cancel)) {
        link.ThrowIfCancelled();
        link.Fail(QStringLiteral(
            "Il registratore di cassa è impegnato in un'altra operazione; riprovare."));
    }
}

TRCCore::Operation::~Operation()
{
    RegisterOperationLock::Release(m_key, &m_link);
}

QString TRCCore::Msg(const QString& text) const
{
    return QStringLiteral("[%1]\r\n\r\n%2").arg(ClassName(), text);
}

void TRCCore::Fail(const QString& text) const
{
    throw Exception(Msg(text));
}

void TRCCore::ThrowIfCancelled() const
{
    if (m_cancel.load())
        throw EAbort(QStringLiteral("Operazione annullata."));
}

void TRCCore::Pause(int ms) const
{
    using namespace std::chrono;
    const auto end = steady_clock::now() + milliseconds(ms);
    for (;;) {
        ThrowIfCancelled();
        const auto now = steady_clock::now();
        if (now >= end)
            return;
        std::this_thread::sleep_for(std::min<steady_clock::duration>(end - now, milliseconds(20)));
    }
}

void TRCCore::NotifySent(const QByteArray& data)
{
    if (FOnDataSent)
        FOnDataSent(*this, data);
}

void TRCCore::NotifyReceived(const QByteArray& data)
{
    if (FOnDataReceived && !data.isEmpty())
        FOnDataReceived(*this, data);
}

} // namespace variz
