#pragma once
// The ESC/POS printers configured for the company (STAMPANTI_ESCPOS rows that are enabled),
// looked up by description.
#include <QString>
#include <vector>

namespace variz {

class Connection;

struct TESCPOSPrinterInfo
{
    QString Description;
    QString IpAddress;
    int Port = 0;
};

class TESCPOSPrintersList : public std::vector<TESCPOSPrinterInfo>
{
public:
    // Exact match, case included; an empty record when none matches.
    TESCPOSPrinterInfo FindByDesc(const QString& deviceDesc) const;
    static TESCPOSPrintersList Load(Connection& company);
};

} // namespace variz
