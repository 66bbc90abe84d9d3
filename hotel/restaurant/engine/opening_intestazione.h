#pragma once
// TIntestazioneComanda: the header of the kitchen ticket of the open table, filled when the
// table is opened: the table's name, or for a take-away or delivery order the customer's
// block, the time, the notes and the pager number found in them.
#include "common/core/datetime.h"
#include <QString>

namespace variz {

struct TIntestazioneComanda
{
    QString FIdTavolo;
    QString FDescrizioneTavolo;
    TDateTime FDataOraAsporto = 0;
    QString FNoteAsporto;
    int FCodiceAsporto = 0;
    int FTipoAsporto = -1;
    int FKSQOrderId = -1;
    QString FQuantitaTotale;
    QString FSessionUniqueId;
    QString FNominativo;
    QString FIndirizzo;
    QString FTelefono;
    QString FCellulare;
    int FPager = 0;
};

// Splits a take-away note at "Pager nr.": true when the marker is there; nota gets the text
// before it, trimmed, and pager the number after it (0 when that is not a number).
bool SeparaNotaPager(const QString& note, QString& nota, int& pager);

} // namespace variz
