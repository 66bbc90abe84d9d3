#pragma once
// TScontrinoComanda: the kitchen-ticket collector of an open table. The line operations feed
// it; composing and printing the ticket is the kitchen orders' work.
namespace variz {

class TScontrinoComanda
{
public:
    // True when the ticket adds to an order already sent.
    bool FComModificata = false;
};

} // namespace variz
