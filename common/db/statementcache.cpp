#include "common/db/statementcache.h"
#include "common/db/fbstatus.h"
#include <firebird/Interface.h>
#include <algorithm>

namespace variz {

StatementCache::StatementCache(int capacity)
    : m_capacity(std::max(0, capacity))
{
}

StatementCache::~StatementCache()
{
    for (Node& n : m_lru)
        dispose(n.entry);
}

void StatementCache::dispose(Entry& entry)
{
    if (entry.inMeta)
        entry.inMeta->release();
    if (entry.outMeta)
        entry.outMeta->release();
    entry.inMeta = entry.outMeta = nullptr;
    if (entry.statement) {
        FbStatus st;
        entry.statement->free(st.get());
        if (st.failed())
            entry.statement->release();
    }
    entry.statement = nullptr;
}

bool StatementCache::take(const QString& sql, Entry& out)
{
    const auto it = m_bySql.find(sql);
    if (it == m_bySql.end())
        return false;
    const Iterator node = it->second;
    m_bySql.erase(it);
    out = std::move(node->entry);
    m_lru.erase(node);
    ++m_reuses;
    return true;
}

void StatementCache::put(const QString& sql, Entry&& entry)
{
    if (m_capacity == 0 || entry.generation != m_generation) {
        dispose(entry);
        return;
    }
    m_lru.push_front(Node{sql, std::move(entry)});
    m_bySql.emplace(sql, m_lru.begin());
    trim();
}

void StatementCache::evict(Iterator node)
{
    auto [it, end] = m_bySql.equal_range(node->sql);
    for (; it != end; ++it) {
        if (it->second == node) {
            m_bySql.erase(it);
            break;
        }
    }
    dispose(node->entry);
    m_lru.erase(node);
}

void StatementCache::trim()
{
    while (int(m_lru.size()) > m_capacity)
        evict(std::prev(m_lru.end()));
}

void StatementCache::clear()
{
    for (Node& n : m_lru)
        dispose(n.entry);
    m_lru.clear();
    m_bySql.clear();
    ++m_generation;
}

void StatementCache::setCapacity(int capacity)
{
    m_capacity = std::max(0, capacity);
    trim();
}

} // namespace variz
