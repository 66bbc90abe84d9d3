#pragma once
// TStampaQuadro: the print of the room planning board over a period (TfrmStampaQuadro's logic).
// The board hands over its headings (one per room) and its bars as it has them loaded; the
// period prints in runs of at most 31 days, each run one report of the band-report engine
// with a row per room and continuation rows where bars of one room overlap, and the page
// numbers run on from one run to the next.
#include "common/core/datetime.h"
#include "common/reports/reportpage.h"
#include <QColor>
#include <QString>
#include <utility>
#include <vector>

namespace variz {

struct TQuadroIntestazione
{
    int Number = 0; // the room number
    QString Text;   // the room name shown
    QColor Color;
};

struct TQuadroElemento
{
    TDateTime FirstDate = 0; // inclusive
    TDateTime LastDate = 0;  // inclusive
    int Number = 0;          // the room
    QColor Color;
    QString Text;
    bool Bold = false, Italic = false;
};

// One print row: the room heading and the bars shown on it. A continuation row (its key ends
// with "_") holds the bars that overlap those of the row above and prints no room name.
struct TQuadroRiga
{
    QString chiave;
    TQuadroIntestazione intestazione;
    std::vector<TQuadroElemento> barre;
    bool continuazione() const { return chiave.endsWith(u'_'); }
};

class TStampaQuadro
{
public:
    static constexpr int GiorniPerPagina = 31;

    TStampaQuadro(std::vector<TQuadroIntestazione> intestazioni, std::vector<TQuadroElemento> elementi);

    // The runs of a period: from the first day, 31 days at most each, up to the last day.
    static std::vector<std::pair<TDateTime, TDateTime>> Periodi(TDateTime dal, TDateTime al);
    // The rows of one run, in room order; a bar whose room has no heading is left out.
    std::vector<TQuadroRiga> CostruisciRighe(TDateTime dal, TDateTime al) const;
    // Every run of the period, one after the other, pages numbered on from 1. Raises
    // Exception when the start day is after the end day.
    ReportDocument Stampa(TDateTime dal, TDateTime al, const QString& nomeHotel) const;

private:
    std::vector<TQuadroIntestazione> m_intestazioni;
    std::vector<TQuadroElemento> m_elementi;
};

} // namespace variz
