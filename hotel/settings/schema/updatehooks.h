#pragma once
// Code migrations attached to single steps of the update script, keyed by database kind and
// step version. A pre-step migration runs inside the step's open transaction before its
// statements and answers whether they run; a post-step migration runs after the step has
// been committed (only when its statements ran), does its own work in the same transaction
// object (start, work, commit; roll back and raise on failure). Steps without a migration
// run their statements and have no post-step work.
#include "hotel/settings/schema/databasekind.h"
#include <functional>
#include <map>
#include <utility>

namespace variz {

class Connection;
class Transaction;

class UpdateHooks
{
public:
    using PreHook = std::function<bool(Connection&, Transaction&)>;
    using PostHook = std::function<void(Connection&, Transaction&)>;

    void setPreHook(DatabaseKind kind, int version, PreHook hook);
    void setPostHook(DatabaseKind kind, int version, PostHook hook);
    void clear();

    // RunPreUpdateHook: true when the step's statements are to run.
    bool runPre(int version, DatabaseKind kind, Transaction& transaction, Connection& connection) const;
    // RunPostUpdateHook: nothing when the statements did not run or no migration is attached.
    void runPost(int version, DatabaseKind kind, bool statementsRan, Transaction& transaction,
                 Connection& connection) const;

    // The program's migrations. The steps that carried the historical migrations lie below
    // the baseline, which a new database never runs, so none is registered today; a later
    // step that needs one registers it here.
    static UpdateHooks& program();

private:
    using Key = std::pair<int, int>;
    std::map<Key, PreHook> m_pre;
    std::map<Key, PostHook> m_post;
};

} // namespace variz
