#include "hotel/settings/schema/updatehooks.h"

namespace variz {

void UpdateHooks::setPreHook(DatabaseKind kind, int version, PreHook hook)
{
    m_pre[{int(kind), version}] = std::move(hook);
}

void UpdateHooks::setPostHook(DatabaseKind kind, int version, PostHook hook)
{
    m_post[{int(kind), version}] = std::move(hook);
}

void UpdateHooks::clear()
{
    m_pre.clear();
    m_post.clear();
}

bool UpdateHooks::runPre(int version, DatabaseKind kind, Transaction& transaction, Connection& connection) const
{
    auto it = m_pre.find({int(kind), version});
    if (it == m_pre.end() || !it->second)
        return true;
    return it->second(connection, transaction);
}

void UpdateHooks::runPost(int version, DatabaseKind kind, bool statementsRan, Transaction& transaction,
                          Connection& connection) const
{
    if (!statementsRan)
        return;
    auto it = m_post.find({int(kind), version});
    if (it != m_post.end() && it->second)
        it->second(connection, transaction);
}

UpdateHooks& UpdateHooks::program()
{
    static UpdateHooks hooks;
    return hooks;
}

} // namespace variz
