#pragma once
// The kinds of program that connect to the databases, each with its own database user, and
// the per-kind counts that the connected-users check fills.
#include <array>

namespace variz {

enum TDBUser : int {
    dbuPlusOrlevoHotelBeauty, // the main programs of every edition
    dbuConfig,                // configuration utility
    dbuEditors,
    dbuBackup,
    dbuRestore,               // restore and maintenance utility; the one that changes schemas
    dbuUnknown                // any other user name
};

constexpr int DBUserKinds = dbuUnknown + 1;

// Attached users per kind, indexed by TDBUser.
using TDBUsers = std::array<int, DBUserKinds>;
using PDBUsers = TDBUsers*;

} // namespace variz
