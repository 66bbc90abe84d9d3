#pragma once
// A stable text form of a database's schema: domains, tables with their columns, keys,
// references, indexes, generators with their values, triggers with their source, and the
// rights of users, each sorted by name. Two databases with the same schema give the same
// text, so a change to the schema shows as a difference against a kept copy.
#include <QString>

namespace variz {

class Connection;

QString DumpSchema(Connection& connection);

} // namespace variz
