#pragma once
// The values of the placeholders of the web check-in message sent to a reservation's guests.
#include <QString>
#include <cstdint>

namespace variz {

// What the message may show: the guest's row and what the web check-in service gave for
// the booking (reservationId -1 when it gave none).
struct DatiWebCheckin
{
    QString cognome;
    QString nome;
    QString email;
    int64_t reservationId = -1;
    QString reservationToken;
    QString url;
};

// The text that replaces "<placeholder>"; names compare in lower case, and an unknown name
// gives itself back in lower case within its angle brackets.
QString ValorePlaceholderWebCheckin(const QString& placeholder, const DatiWebCheckin& data);

} // namespace variz
