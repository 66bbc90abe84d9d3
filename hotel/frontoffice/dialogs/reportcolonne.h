#pragma once
// Column lists of the reservation dialogs' list reports: a heading row under the list
// header, one text per column in the master band and, optionally, a summary row of totals
// under chosen columns. Columns are laid left to right from the band's left edge.
#include "common/reports/reportlayout.h"
#include <QString>
#include <vector>

namespace variz {

struct ColonnaReport
{
    QString titolo;
    QString campo;       // the master source's field
    double larghezza = 20;   // mm
    bool destra = false;     // right-aligned
    QString formato;     // number pattern, or empty
};

// Headings in the page header (below the list base's lines) and the master band.
void ImpaginaColonne(ReportLayout& rpt, const std::vector<ColonnaReport>& colonne, double altezzaRiga = 4.5,
                     double corpo = 7);
// The summary band: etichetta under the first columns, then testi[i] under column primaColonna + i.
void AggiungiTotali(ReportLayout& rpt, const std::vector<ColonnaReport>& colonne, const QString& etichetta,
                    int primaColonna, const std::vector<QString>& testi, double altezzaRiga = 4.5, double corpo = 7);

} // namespace variz
