#include "hotel/frontoffice/dialogs/quotestampaquadro.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/rowsource.h"
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace variz {

namespace {

int Giorno(TDateTime d)
{
    return int(std::floor(d));
}

// Any shared day, bounds inclusive: a bar that starts before another and ends inside it
// overlaps it too.
bool Sovrapposti(const TQuadroElemento& e, const TQuadroElemento& b)
{
    return Giorno(e.FirstDate) <= Giorno(b.LastDate) && Giorno(b.FirstDate) <= Giorno(e.LastDate);
}

// Landscape A4; the room names take the first column, the 31 days share the rest.
constexpr double Larghezza = 297, Altezza = 210, Margine = 10, ColonnaCamera = 30, AltezzaRiga = 6;
constexpr double LarghezzaGiorno = (Larghezza - 2 * Margine - ColonnaCamera) / TStampaQuadro::GiorniPerPagina;
constexpr double Carattere = 6;

ReportItem Testo(double x, double y, double w, double h, const QString& testo, double size = Carattere,
                 bool bold = false)
{
    return ReportText(x, y, w, h, testo, ReportAlign::Left, size, bold);
}

// A bar as printed: its first day's cell, its width over its days, its text and colour.
struct Blocco
{
    double x = 0, larghezza = 0;
    QString testo;
    QColor colore;
};

// The page with a coloured, framed block under each bar's text. The bars' texts come in the
// order the rows print them; a text found at its cell's left edge is the next bar. The colour
// is lightened so that the black text stays readable on any bar.
ReportPage ConBlocchi(const ReportPage& pagina, const std::vector<Blocco>& blocchi, size_t& prossimo)
{
    ReportPage p(pagina.sizeMm());
    for (const ReportElement& e : pagina.elements()) {
        if (prossimo >= blocchi.size() || e.kind != ReportElement::Kind::Text)
            continue;
        const Blocco& b = blocchi[prossimo];
        if (std::abs(e.rect.x() - b.x) > 0.01 || e.text != b.testo)
            continue;
        ++prossimo;
        const QRectF r(b.x, e.rect.y() - 0.5, b.larghezza, AltezzaRiga);
        ReportElement sfondo;
        sfondo.kind = ReportElement::Kind::Image;
        sfondo.rect = r;
        sfondo.image = QImage(1, 1, QImage::Format_RGB32);
        const QColor c = b.colore.isValid() ? b.colore : QColor(Qt::lightGray);
        sfondo.image.fill(QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2));
        p.add(sfondo);
        ReportElement cornice;
        cornice.kind = ReportElement::Kind::Frame;
        cornice.rect = r;
        p.add(cornice);
    }
    for (const ReportElement& e : pagina.elements())
        p.add(e);
    return p;
}

} // namespace

TStampaQuadro::TStampaQuadro(std::vector<TQuadroIntestazione> intestazioni,
                             std::vector<TQuadroElemento> elementi)
    : m_intestazioni(std::move(intestazioni)), m_elementi(std::move(elementi))
{
}

std::vector<std::pair<TDateTime, TDateTime>> TStampaQuadro::Periodi(TDateTime dal, TDateTime al)
{
    std::vector<std::pair<TDateTime, TDateTime>> periodi;
    for (int da = Giorno(dal); da <= Giorno(al); da += GiorniPerPagina)
        periodi.emplace_back(da, std::min(da + GiorniPerPagina - 1, Giorno(al)));
    return periodi;
}

std::vector<TQuadroRiga> TStampaQuadro::CostruisciRighe(TDateTime dal, TDateTime al) const
{
    const auto chiave = [](int numero) { return QStringLiteral("%1").arg(numero, 4); };
    std::map<QString, TQuadroRiga> righe;
    for (const TQuadroIntestazione& i : m_intestazioni)
        righe[chiave(i.Number)] = TQuadroRiga{chiave(i.Number), i, {}};
    const int da = Giorno(dal), a = Giorno(al);
    for (const TQuadroElemento& e : m_elementi) {
        const int f = Giorno(e.FirstDate), l = Giorno(e.LastDate);
        if (!((f >= da && f <= a) || (l >= da && l <= a) || (f < da && l > a)))
            continue;
        const auto base = righe.find(chiave(e.Number));
        if (base == righe.end())
            continue;
        QString suffisso;
        for (;;) {
            TQuadroRiga& riga = righe[chiave(e.Number) + suffisso];
            if (riga.chiave.isEmpty())
                riga = TQuadroRiga{chiave(e.Number) + suffisso, base->second.intestazione, {}};
            const bool occupata = std::any_of(riga.barre.begin(), riga.barre.end(),
                                              [&](const TQuadroElemento& b) { return Sovrapposti(e, b); });
            if (!occupata) {
                riga.barre.push_back(e);
                break;
            }
            suffisso += u'_';
        }
    }
    std::vector<TQuadroRiga> v;
    for (auto& [k, r] : righe)
        v.push_back(std::move(r));
    return v;
}

ReportDocument TStampaQuadro::Stampa(TDateTime dal, TDateTime al, const QString& nomeHotel) const
{
    if (Giorno(dal) > Giorno(al))
        throw Exception(QStringLiteral("Periodo di stampa non valido."));
    const QFontMetricsF metrica(TextFont(QStringLiteral("Arial"), Carattere, false, false));
    ReportDocument documento;
    for (const auto& [da, a] : Periodi(dal, al)) {
        const int giorni = Giorno(a) - Giorno(da) + 1;
        ReportLayout l;
        l.name = QStringLiteral("Quadro");
        l.pageWidth = Larghezza;
        l.pageHeight = Altezza;
        l.marginLeft = l.marginTop = l.marginRight = l.marginBottom = Margine;
        l.fixedMargins = true;
        l.pageHeader.height = 13;
        l.pageHeader.items.push_back(Testo(0, 0, 200, 5, QStringLiteral("[NomeHotel]"), 10, true));
        l.pageFooter.height = 5;
        QStringList campi{QStringLiteral("ROOMNAME")};
        for (int k = 1; k <= GiorniPerPagina; ++k)
            campi << QStringLiteral("D%1").arg(k);
        l.masterSource = QStringLiteral("Quadro");
        l.master.height = AltezzaRiga;
        l.master.items.push_back(
            Testo(0, 0.5, ColonnaCamera, AltezzaRiga - 1, QStringLiteral("[ROOMNAME]"), Carattere, true));
        for (int k = 1; k <= giorni; ++k) {
            const double x = ColonnaCamera + (k - 1) * LarghezzaGiorno;
            l.pageHeader.items.push_back(Testo(
                x, 7, LarghezzaGiorno, 5,
                FormatDateTime(QStringLiteral("dd/mm/yy"), Giorno(da) + k - 1, TFormatSettings::Italian()),
                4.5));
            // A bar's text starts in the cell of its first day and runs over the days it covers.
            l.master.items.push_back(
                Testo(x, 0.5, Larghezza - 2 * Margine - x, AltezzaRiga - 1, QStringLiteral("[D%1]").arg(k)));
        }
        ReportItem linea;
        linea.kind = ReportItemKind::Line;
        linea.x = 0;
        linea.y = 12.5;
        linea.width = Larghezza - 2 * Margine;
        linea.height = 0;
        l.pageHeader.items.push_back(linea);

        TableRowSource righe(campi);
        std::vector<Blocco> blocchi;
        for (const TQuadroRiga& r : CostruisciRighe(da, a)) {
            std::vector<Variant> valori(size_t(campi.size()), Variant(QString()));
            if (!r.continuazione())
                valori[0] = Variant(r.intestazione.Text);
            std::vector<Blocco> riga;
            for (const TQuadroElemento& b : r.barre) {
                const int primo = std::max(Giorno(b.FirstDate), Giorno(da)) - Giorno(da);
                const int ultimo = std::min(Giorno(b.LastDate), Giorno(a)) - Giorno(da);
                const double larghezza = (ultimo - primo + 1) * LarghezzaGiorno;
                const QString testo =
                    metrica.elidedText(b.Text, Qt::ElideRight, larghezza * 100); // text units: 1/100 mm
                valori[size_t(primo) + 1] = Variant(testo);
                riga.push_back(
                    {Margine + ColonnaCamera + primo * LarghezzaGiorno, larghezza, testo, b.Color});
            }
            // The day cells print left to right.
            std::sort(riga.begin(), riga.end(), [](const Blocco& x, const Blocco& y) { return x.x < y.x; });
            blocchi.insert(blocchi.end(), riga.begin(), riga.end());
            righe.appendRow(valori);
        }
        ReportRenderer renderer(l);
        renderer.addSource(QStringLiteral("Quadro"), righe);
        renderer.setVariable(QStringLiteral("NomeHotel"), Variant(nomeHotel));
        size_t prossimo = 0;
        for (ReportPage& stampata : renderer.render()) {
            ReportPage p = ConBlocchi(stampata, blocchi, prossimo);
            // Page numbers run on across the runs of the period.
            ReportElement numero;
            numero.kind = ReportElement::Kind::Text;
            numero.rect = QRectF(Larghezza - Margine - 40, Altezza - Margine - 5, 40, 5);
            numero.text = QStringLiteral("Pagina %1").arg(documento.size() + 1);
            numero.font = TextFont(QStringLiteral("Arial"), 8, false, false);
            numero.flags = int(Qt::AlignRight | Qt::AlignVCenter);
            p.add(numero);
            documento.push_back(std::move(p));
        }
    }
    return documento;
}

} // namespace variz
