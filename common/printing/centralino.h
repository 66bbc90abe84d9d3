#pragma once
// The building blocks of the telephone switchboard's commands (check-in, check-out, guest
// name, wake-up call): a command is a mask filled with values, addressed to the room's
// extension, and delivered through a per-room exchange file that the switchboard's software
// reads. The other delivery, a message to the Capto32 window, exists only on Windows.
#include "common/core/variant.h"
#include <QList>
#include <QString>

namespace variz {

class Connection;

// Fills a mask: s, e and t are STX, ETX and BS; a run of a letter named in args (pairs of a
// one-letter text and a value, flat: letter, value, letter, value...) becomes the value in the
// run's width (integers right-aligned with leading zeros, never cut; texts left-aligned,
// padded with blanks and cut); other characters are copied. An odd list raises
// "Internal error".
QString FormatMaschera(const QString& maschera, const QList<Variant>& args);

// The switchboard extension of a room through the company's file "MapCentr.txt" of the
// database file store (lines room=extension); the room itself when there is no file, no
// line or no number. Never raises.
int MappaInternoCentralino(Connection& connection, const QString& azienda, int camera);

// Appends a command as a new line (CR LF, Windows-1252) to "<folder>/<name>.OUT". The whole
// file is written aside and renamed into place, so the switchboard never reads half a file.
// File errors raise Exception (the folder must exist).
void AccodaFileCentralino(const QString& cartella, const QString& comando, const QString& nomeFile);

// Hands a command to Capto32. There is no such window on Linux: it always raises
// "Capto32 non è in esecuzione".
[[noreturn]] void InviaCapto32(const QString& comando);

} // namespace variz
