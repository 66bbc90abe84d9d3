#pragma once
// Generators (sequences). A generator name is an identifier, never outside input: it is
// checked ([A-Za-z][A-Za-z0-9_$]*, at most 63 characters) and upper-cased, and a bad name
// raises EDatabaseError. Increments are outside transaction control in Firebird: a value
// handed out is never handed out again, even when the transaction rolls back.
#include <QString>
#include <cstdint>

namespace variz {

class Connection;
class Transaction;

// GEN_ID(name, step): the generator moved by step and its new value. Runs in transaction
// when given, else in the connection's default transaction (autocommit).
int64_t GenId(Connection& connection, const QString& name, int64_t step = 1,
              Transaction* transaction = nullptr);
// The current value (GEN_ID(name, 0)).
int64_t GeneratorValue(Connection& connection, const QString& name,
                       Transaction* transaction = nullptr);
// Sets the current value: the next GenId(name, 1) returns value + 1.
void SetGenerator(Connection& connection, const QString& name, int64_t value);
// True when the generator exists.
bool GeneratorExists(Connection& connection, const QString& name,
                     Transaction* transaction = nullptr);

} // namespace variz
