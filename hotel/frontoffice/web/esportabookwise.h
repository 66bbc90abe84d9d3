#pragma once
// The web agent's file "BKWIMP.TXT" in its exchange folder: one record per room ("0|number|
// beds|published") and one per room assignment of a published room ("1|room|arrival|
// departure|surname|name|confirmed|cancelled"), "|"-separated, Windows-1252, CR LF after every
// line. A "|" or a line break inside a name becomes a blank so that no record can shift.
#include "common/core/formatsettings.h"
#include <QByteArray>
#include <QString>

namespace variz {

class Connection;

struct TImpostazioniBookwise
{
    QString cartella;              // BKW_Cartella
    QString statoConfermato;       // BKW_StatoPrenConfermato
    QString statoCancellato;       // BKW_StatoPrenCancellato
};

QByteArray TestoBookwise(Connection& azienda, const TImpostazioniBookwise& imp, const TFormatSettings& fs);
// Writes the file; raises "Attenzione la cartella di Bookwise non è impostata correttamente o
// non esiste!!" for a missing folder and the I/O error of a file that cannot be written.
void esporta_bookwise(Connection& azienda, const TImpostazioniBookwise& imp, const TFormatSettings& fs);

} // namespace variz
