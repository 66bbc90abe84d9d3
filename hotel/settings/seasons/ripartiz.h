#pragma once
// TRipartiz: how the board charges are shared among the charge headings in the totals by
// heading. Fisse holds the headings that take fixed amounts per guest (a share of 1 or
// more), Perc those that take fractions of the charge; the rest of a charge stays with
// heading 1. The first heading of the table is never split, and headings whose shares are
// all 0 are in neither list.
#include "hotel/settings/seasons/voceripartiz.h"
#include <QList>

namespace variz {

class IRevenueSplitSource;

class TRipartiz
{
public:
    explicit TRipartiz(IRevenueSplitSource& dm);

    QList<TVoceRipartiz> Fisse;
    QList<TVoceRipartiz> Perc;
};

} // namespace variz
