#pragma once
// What the connection settings know about this computer's role for one edition.

namespace variz {

struct TWorkStationInfo
{
    bool FIsDBServer = false; // this computer is the edition's database server
};

} // namespace variz
