#pragma once
// IChipCardAccess: one chip-card reader as the login reads it: whether a card is in it, and
// the card's UID and memory while it is open. TPcscCardAccess is the PC/SC one; tests use a
// fake. Every operation raises Exception with the reason when the reader fails.
#include <QByteArray>

namespace variz {

class IChipCardAccess
{
public:
    virtual ~IChipCardAccess() = default;
    // Starts the service connection; raises when there is no smart-card service.
    virtual void Apri() = 0;
    virtual void Chiudi() = 0;
    virtual bool CartaPresente() = 0;
    // Connects to the card in the reader (false when it does not answer), reads, disconnects.
    virtual bool ConnettiCarta() = 0;
    virtual QByteArray LeggiUid() = 0;
    // length bytes of the card memory from start (start + length at most 256).
    virtual QByteArray LeggiMemoria(int start, int length) = 0;
    virtual void DisconnettiCarta() = 0;
};

} // namespace variz
