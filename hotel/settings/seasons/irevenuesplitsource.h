#pragma once
// IRevenueSplitSource: the charge headings' shares of the board charges as the hotel data
// module's heading table shows them (VOC: CODICE, RIPPC, RIPMP, RIPBB, RIPPN, RIPAP), in
// the table's order. The hotel data module implements it; TVocTable reads the table
// directly. A null share reads as 0.
#include <QList>
#include <array>

namespace variz {

class IRevenueSplitSource
{
public:
    struct Voce
    {
        int codice = 0;
        std::array<double, 5> rip{}; // PC, MP, BB, PN, AP
    };

    virtual ~IRevenueSplitSource() = default;
    virtual QList<Voce> Voci() = 0;
};

} // namespace variz
