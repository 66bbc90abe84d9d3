#pragma once
// StatementCache: the prepared statements of one Connection, kept for re-use and keyed by the
// SQL text sent to the engine, so that code building a Statement for the same SQL again and
// again prepares it once. A Statement takes a handle out when it prepares and gives it back
// when it unprepares or goes away: a handle sits in the cache only while no Statement uses it,
// so two live statements of the same SQL (a cursor open on one, the other executed inside
// its loop) hold two handles. A Firebird prepared statement runs in any transaction of its
// attachment, so a handle is not tied to the transaction it was prepared in.
//
// Only what prepared without error is kept, and only statements that read or write rows
// (SELECT, INSERT, UPDATE, DELETE, EXECUTE PROCEDURE / BLOCK), never DDL. At most capacity()
// idle handles are kept; the least recently used are freed first. clear() frees the idle
// handles and marks those in use so that they are freed, not kept, when they come back: the
// connection calls it when it disconnects and when the schema may change (before a DDL
// statement runs and when a transaction that ran DDL ends); the schema updater calls it after
// each step. Handles never outlive their attachment.
#include "common/db/fieldinfo.h"
#include <QHashFunctions>
#include <QString>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
} // namespace Firebird

namespace variz {

class StatementCache
{
public:
    static constexpr int DefaultCapacity = 256;

    // A prepared statement with what was learnt from it when it was prepared.
    struct Entry
    {
        Firebird::IStatement* statement = nullptr;
        Firebird::IMessageMetadata* inMeta = nullptr;
        Firebird::IMessageMetadata* outMeta = nullptr;
        int kind = 0;                 // Statement::Kind
        std::vector<FieldInfo> fields;
        std::vector<FieldInfo> params;
        unsigned outLength = 0;
        uint64_t generation = 0;      // the cache's generation when it was prepared
    };

    explicit StatementCache(int capacity = DefaultCapacity);
    // Frees what is left; the attachment must still be there (Connection clears first).
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Moves an idle handle for the SQL text into out; false when there is none.
    bool take(const QString& sql, Entry& out);
    // Gives a handle back; it is freed instead when the cache was cleared since it was
    // prepared or the cache is off (capacity 0). Over capacity, the least recently used go.
    void put(const QString& sql, Entry&& entry);
    // Frees every idle handle and starts a new generation (handles in use are freed when
    // they come back).
    void clear();

    uint64_t generation() const { return m_generation; }
    int capacity() const { return m_capacity; }
    void setCapacity(int capacity);   // 0 turns the cache off
    int idleCount() const { return int(m_lru.size()); }

    // Counts for tests and benchmarks: engine prepares made by statements of the connection,
    // and handles taken from the cache instead.
    void countPrepare() { ++m_prepares; }
    int64_t prepares() const { return m_prepares; }
    int64_t reuses() const { return m_reuses; }

    // Releases the engine objects of a handle (free, or only the reference when the
    // attachment is already gone or broken).
    static void dispose(Entry& entry);

private:
    struct Node
    {
        QString sql;
        Entry entry;
    };
    using Iterator = std::list<Node>::iterator;
    struct Hash
    {
        size_t operator()(const QString& s) const noexcept { return qHash(s); }
    };
    void evict(Iterator it);
    void trim();

    std::list<Node> m_lru;               // most recently given back first
    std::unordered_multimap<QString, Iterator, Hash> m_bySql;
    int m_capacity;
    uint64_t m_generation = 1;
    int64_t m_prepares = 0;
    int64_t m_reuses = 0;
};

} // namespace variz
