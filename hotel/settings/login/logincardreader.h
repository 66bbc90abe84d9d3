#pragma once
// The card readers of the login. A reader of the workstation's kind (serial transponders,
// chip cards, driver readers) is opened while the login is shown and hands what it read to
// the login through ILoginCardSink, on the main thread. The login decides who the card
// names; a reader never fills in a password.
#include "hotel/settings/login/logintypes.h"
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace variz {

// A chip card as read: the card's own UID, the installation code and the user name written
// in its memory (fields of the chip-card map, trimmed).
struct TChipCardLetta
{
    QByteArray uid;
    QString codiceInstallazione;
    QString nomeUtente;
};

class ILoginCardSink
{
public:
    virtual ~ILoginCardSink() = default;
    // A transponder card's number (CodiceCard of its code bytes).
    virtual void CardLetta(int32_t numero) = 0;
    virtual void ChipCardLetta(const TChipCardLetta& card) = 0;
    // The card that was read left the reader (a card left in the reader counts once).
    virtual void CardRimossa() {}
};

class ILoginCardReader
{
public:
    virtual ~ILoginCardReader() = default;
    virtual TTipoCardLogin Tipo() const = 0;
    // Opens the device and starts delivering cards to sink; raises Exception with the reason
    // when the port or reader cannot be opened.
    virtual void Attiva(ILoginCardSink& sink) = 0;
    // Stops delivering and closes the device; harmless when not active.
    virtual void Disattiva() = 0;
};

// The card number of a card's code bytes: the standard CRC-32, with one byte FF appended
// and the CRC taken again while it is 0 or all ones, as a signed 32-bit number.
int32_t CodiceCard(const QByteArray& bytes);

} // namespace variz
