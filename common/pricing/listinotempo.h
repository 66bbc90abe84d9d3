#pragma once
// TListinoTempo: one time window of a timed price list: the price list (slot) number, its
// start and end (both included) and the tables it is limited to, kept sorted.
#include "common/core/datetime.h"
#include <QList>

namespace variz {

class TListinoTempo
{
public:
    TListinoTempo(int nListino, TDateTime dtInizio, TDateTime dtFine, QList<int> tavoli);

    // True when the moment lies in the window, both ends included.
    bool Contiene(TDateTime momento) const { return momento >= FdtInizio && momento <= FdtFine; }
    // True when the table is one of the window's tables.
    bool HaTavolo(int tavolo) const;

    int FnListino;
    TDateTime FdtInizio;
    TDateTime FdtFine;
    QList<int> FnlistaTavoli;
};

} // namespace variz
