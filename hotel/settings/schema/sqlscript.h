#pragma once
// SqlScript: the statements of a script text as the schema steps write them. Statements end
// with the terminator in force (";" at first); "SET TERM x ;" changes it (for trigger and
// procedure bodies); "COMMIT WORK" (or "COMMIT") commits the work done so far and goes on in
// a new transaction. Terminators inside quotes, "double-quoted names" and comments
// (/* */ and --) do not end a statement. Text after the last terminator is a statement too.
#include <QString>
#include <functional>
#include <vector>

namespace variz {

class Connection;
class Transaction;

class SqlScript
{
public:
    struct Item
    {
        enum Kind { Statement, Commit } kind = Statement;
        QString sql;
        int line = 0; // line of the script where the statement starts
    };

    static std::vector<Item> parse(const QString& script);

    // Runs the items in order in transaction (which must be active): statements one by one,
    // commits as written (the transaction is started again after each). onStatement is
    // called before each executed item. A failing statement raises the server's error.
    static void run(const std::vector<Item>& items, Connection& connection, Transaction& transaction,
                    const std::function<void(const Item&)>& onStatement = {});
};

} // namespace variz
