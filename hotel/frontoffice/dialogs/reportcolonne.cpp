#include "hotel/frontoffice/dialogs/reportcolonne.h"

namespace variz {

namespace {

ReportItem testo(double x, double y, double w, double h, const QString& t, bool destra, double corpo, bool grassetto)
{
    ReportItem it;
    it.x = x;
    it.y = y;
    it.width = w;
    it.height = h;
    it.text = t;
    it.align = destra ? ReportAlign::Right : ReportAlign::Left;
    it.font.size = corpo;
    it.font.bold = grassetto;
    return it;
}

ReportItem linea(double y, double w)
{
    ReportItem it;
    it.kind = ReportItemKind::Line;
    it.y = y;
    it.width = w;
    return it;
}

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
        rpt.pageHeader.items.push_back(testo(x, top, c.larghezza - 0.5, altezzaRiga, titolo, c.destra, corpo, true));
        ReportItem valore = testo(x, 0, c.larghezza - 0.5, altezzaRiga, QStringLiteral("[%1]").arg(c.campo), c.destra,
                                  corpo, false);
        valore.format = c.formato;
        rpt.master.items.push_back(valore);
        x += c.larghezza;
    }
    rpt.pageHeader.items.push_back(linea(top + altezzaRiga + 0.5, larghezzaTotale(colonne)));
    rpt.pageHeader.height = top + altezzaRiga + 1;
}

void AggiungiTotali(ReportLayout& rpt, const std::vector<ColonnaReport>& colonne, const QString& etichetta,
                    int primaColonna, const std::vector<QString>& testi, double altezzaRiga, double corpo)
{
    rpt.summary.height = altezzaRiga + 1.5;
    rpt.summary.items.push_back(linea(0.5, larghezzaTotale(colonne)));
    double x = 0;
    for (int i = 0; i < primaColonna && i < int(colonne.size()); ++i)
        x += colonne[size_t(i)].larghezza;
    rpt.summary.items.push_back(testo(0, 1, x, altezzaRiga, etichetta, false, corpo, true));
    for (size_t i = 0; i < testi.size() && primaColonna + int(i) < int(colonne.size()); ++i) {
        const auto& c = colonne[size_t(primaColonna) + i];
        rpt.summary.items.push_back(testo(x, 1, c.larghezza - 0.5, altezzaRiga, testi[i], true, corpo, true));
        x += c.larghezza;
    }
}

} // namespace variz
