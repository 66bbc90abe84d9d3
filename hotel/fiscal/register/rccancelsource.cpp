#include "hotel/fiscal/register/rccancelsource.h"
#include "hotel/fiscal/register/rccore.h"

namespace variz {

void TRCCancelSource::Cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    if (m_link)
        m_link->Cancel();
}

void TRCCancelSource::Reset()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = false;
}

bool TRCCancelSource::Cancelled() const
{
    std::lock_guard lock(m_mutex);
    return m_cancelled;
}

TRCCancelSource::Attach::Attach(TRCCancelSource* source, TRCCore& link) : m_source(source)
{
    if (!m_source)
        return;
    std::lock_guard lock(m_source->m_mutex);
    m_source->m_link = &link;
    if (m_source->m_cancelled)
        link.Cancel();
}

TRCCancelSource::Attach::~Attach()
{
    if (!m_source)
        return;
    std::lock_guard lock(m_source->m_mutex);
    m_source->m_link = nullptr;
}

} // namespace variz
