#pragma once
// A new booking read from JSON (varizctl booking-create; the format is in
// docs/reservation-new.md). Every key is checked: an unknown key, a value of the wrong kind, a
// date that is not "yyyy-mm-dd" or an occupant type that TIPIPAX does not know is refused with
// an Exception naming it, before anything is written.
#include "hotel/frontoffice/dialogs/nuovaprenotazione.h"
#include <QByteArray>

namespace variz {

class Connection;

// The occupant types are read from conn (description and kind) in the order of the file.
TNuovaPrenotazione NuovaPrenotazioneDaJson(const QByteArray& json, Connection& conn);

} // namespace variz
