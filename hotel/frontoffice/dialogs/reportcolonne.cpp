#include "hotel/frontoffice/dialogs/reportcolonne.h"

namespace variz {

namespace {

double larghezzaTotale(const std::vector<ColonnaReport>& colonne)
{
    double w = 0;
    for (const auto& c : colonne)
        w += c.larghezza;
    return w;
}

} // namespace

void ImpaginaColonne(ReportLayout& rpt, const std::vector<ColonnaReport>& colonne, double altezzaRiga, double corpo)
{
    const double top = rpt.pageHeader.height;
    double x = 0;
    rpt.master.height = altezzaRiga;
    rpt.master.items.clear();
    for (const auto& c : colonne) {
        // Headings are literal texts: brackets would read as expressions.
        QString titolo = c.titolo;
        titolo.replace(u'[', u'(').replace(u']', u')');
        const ReportAlign allinea = c.destra ? ReportAlign::Right : ReportAlign::Left;
        rpt.pageHeader.items.push_back(ReportText(x, top, c.larghezza - 0.5, altezzaRiga, titolo, allinea, corpo, true));
        ReportItem valore =
            ReportText(x, 0, c.larghezza - 0.5, altezzaRiga, QStringLiteral("[%1]").arg(c.campo), allinea, corpo, false);
        valore.format = c.formato;
        rpt.master.items.push_back(valore);
        x += c.larghezza;
    }
    rpt.pageHeader.items.push_back(ReportLine(0, top + altezzaRiga + 0.5, larghezzaTotale(colonne)));
    rpt.pageHeader.height = top + altezzaRiga + 1;
}

void AggiungiTotali(ReportLayout& rpt, const std::vector<ColonnaReport>& colonne, const QString& etichetta,
                    int primaColonna, const std::vector<QString>& testi, double altezzaRiga, double corpo)
{
    rpt.summary.height = altezzaRiga + 1.5;
    rpt.summary.items.push_back(ReportLine(0, 0.5, larghezzaTotale(colonne)));
    double x = 0;
    for (int i = 0; i < primaColonna && i < int(colonne.size()); ++i)
        x += colonne[size_t(i)].larghezza;
    rpt.summary.items.push_back(ReportText(0, 1, x, altezzaRiga, etichetta, ReportAlign::Left, corpo, true));
    for (size_t i = 0; i < testi.size() && primaColonna + int(i) < int(colonne.size()); ++i) {
        const auto& c = colonne[size_t(primaColonna) + i];
        rpt.summary.items.push_back(ReportText(x, 1, c.larghezza - 0.5, altezzaRiga, testi[i], ReportAlign::Right, corpo, true));
        x += c.larghezza;
    }
}

} // namespace variz
