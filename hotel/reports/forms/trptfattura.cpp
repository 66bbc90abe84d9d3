#include "hotel/reports/forms/trptfattura.h"
#include "common/core/formatsettings.h"
#include "common/reports/reportrenderer.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/reports/forms/formatovalutareport.h"
#include <algorithm>

namespace variz {

namespace {

QString Percentuale(Currency p)
{
    if (p.raw() % Currency::Scale == 0)
        return QString::number(p.raw() / Currency::Scale);
    return p.toString(u',');
}

QString TitoloDocumento(const TFattura& d)
{
    if (d.notaCredito)
        return QStringLiteral("Nota di credito");
    switch (d.tipo) {
    case tdRicevuta: return QStringLiteral("Ricevuta fiscale");
    case tdDdt: return QStringLiteral("Documento di trasporto");
    case tdProforma: return QStringLiteral("Proforma");
    default: return QStringLiteral("Fattura");
    }
}

} // namespace

void TrptFattura::Testo(ReportBand& banda, double x, double y, double w, double h, const QString& testo,
                        double punti, bool grassetto, bool destra, bool aCapo)
{
    ReportItem it = ReportText(x, y, w, h, testo, destra ? ReportAlign::Right : ReportAlign::Left, punti, grassetto);
    it.wrap = aCapo;
    banda.items.push_back(it);
}

TrptFattura::TrptFattura(const TImpostazioniFormDocumenti& imp) : m_imp(imp)
{
    rpt.name = QStringLiteral("Fattura");
    rpt.marginTop += imp.supfatt;   // room for a pre-printed heading
    rpt.headerOnFirstPage = true;
    rpt.footerOnLastPage = false;   // "Segue -->" only where the document goes on
    const double w = Larghezza();

    ReportBand& h = rpt.pageHeader;
    for (int i = 0; i < 4; ++i)
        Testo(h, 0, i * 4.5, w / 2 - 5, 4.5, QStringLiteral("[lblIntestaz%1]").arg(i + 1), 9, i == 0);
    Testo(h, 0, 18.5, w / 2 - 5, 4.5, QStringLiteral("[lblPartIva]"));
    for (int i = 0; i < 5; ++i)
        Testo(h, w / 2 + 5, i * 4.5, w / 2 - 5, 4.5, QStringLiteral("[lblCliente%1]").arg(i + 1), 10, i == 0);
    Testo(h, 0, 26, w / 2, 6, QStringLiteral("[lblNum]"), 12, true);
    Testo(h, w / 2, 26, w / 2, 6, QStringLiteral("[lblData]"), 10, false, true);
    for (int i = 0; i < 6; ++i)
        Testo(h, 0, 33 + i * 4, w, 4, QStringLiteral("[lblNote%1]").arg(i + 1), 8);
    h.height = 58;

    rpt.masterSource = QStringLiteral("Righe");
    CostruisciDettaglio();

    ReportBand& s = rpt.summary;
    ReportItem riga;
    riga.kind = ReportItemKind::Line;
    riga.width = w;
    s.items.push_back(riga);
    Testo(s, w - 90, 2, 40, 6, QStringLiteral("Totale"), 11, true);
    Testo(s, w - 50, 2, 50, 6, QStringLiteral("[lblTotale]"), 11, true, true);
    Testo(s, 0, 10, 60, 5, QStringLiteral("Dettaglio IVA"), 9, true);
    Testo(s, 0, 15, 35, 4.5, QStringLiteral("Imponibile"), 8, true, true);
    Testo(s, 37, 15, 12, 4.5, QStringLiteral("%"), 8, true, true);
    Testo(s, 51, 15, 35, 4.5, QStringLiteral("IVA"), 8, true, true);
    for (int i = 1; i <= 4; ++i) {
        const double y = 15 + i * 4.5;
        Testo(s, 0, y, 35, 4.5, QStringLiteral("[lblImp%1]").arg(i), 8, false, true);
        Testo(s, 37, y, 12, 4.5, QStringLiteral("[lblPerc%1]").arg(i), 8, false, true);
        Testo(s, 51, y, 35, 4.5, QStringLiteral("[lblIva%1]").arg(i), 8, false, true);
    }
    Testo(s, w - 90, 10, 90, 4.5, QStringLiteral("[lblImportoSospeso]"), 9, false, true);
    Testo(s, w - 90, 15, 90, 4.5, QStringLiteral("[lblRipartizione]"), 9, false, true);
    Testo(s, w - 90, 20, 90, 4.5, QStringLiteral("[lblTotValuta]"), 9, false, true);
    Testo(s, w - 90, 26, 90, 4.5, QStringLiteral("[lblPagamenti]"), 9, false, true, true);
    s.height = 40;

    ReportBand& f = rpt.pageFooter;
    Testo(f, 0, 0, w / 2, 5, QStringLiteral("Segue -->"), 9);
    Testo(f, w / 2, 0, w / 2, 5, QStringLiteral("Pagina [Page]"), 8, false, true);
    f.height = 6;
}

std::vector<TrptFattura::Colonna> TrptFattura::Colonne() const
{
    const double w = Larghezza();
    return {{QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), 0, w - 45, false},
            {QStringLiteral("IMPORTO"), QStringLiteral("[lblImp]"), w - 45, 45, true}};
}

std::vector<Variant> TrptFattura::Riga(const TLineaFattura1& l) const
{
    return {Variant(l.descrizione), Variant(l.importo == Currency() ? QString() : FormatoValutaReport(l.importo))};
}

void TrptFattura::CostruisciDettaglio()
{
    ReportBand intestazione;
    ReportBand dettaglio;
    QStringList campi;
    for (const Colonna& c : Colonne()) {
        campi << c.campo;
        Testo(intestazione, c.x, 0, c.larghezza, 5, c.titolo, 9, true, c.destra);
        Testo(dettaglio, c.x, 0, c.larghezza - 1, 4.5, QStringLiteral("[%1]").arg(c.campo), 9, false, c.destra,
              !c.destra);
    }
    ReportItem riga;
    riga.kind = ReportItemKind::Line;
    riga.y = 5.5;
    riga.width = Larghezza();
    intestazione.items.push_back(riga);
    intestazione.height = 7;
    dettaglio.height = 4.5;
    // The column header sits at the foot of the page header: the engine's page header
    // repeats on every page, as the columns must.
    rpt.pageHeader.items.erase(std::remove_if(rpt.pageHeader.items.begin(), rpt.pageHeader.items.end(),
                                              [](const ReportItem& it) { return it.y >= 58; }),
                               rpt.pageHeader.items.end());
    for (ReportItem it : intestazione.items) {
        it.y += 58;
        rpt.pageHeader.items.push_back(it);
    }
    rpt.pageHeader.height = 58 + intestazione.height;
    rpt.master = dettaglio;
    righe.setFields(campi);
}

void TrptFattura::Riempi(const TFattura& d)
{
    m_titolo = TitoloDocumento(d);
    const TFormatSettings& fs = TFormatSettings::Italian();
    etichette.clear();
    for (int i = 0; i < 4; ++i)
        etichette[QStringLiteral("lblIntestaz%1").arg(i + 1)] = m_imp.intestazione[size_t(i)];
    etichette[QStringLiteral("lblPartIva")] =
        m_imp.partitaIva.isEmpty() ? QString() : QStringLiteral("P.IVA ") + m_imp.partitaIva;
    // Every heading line of the customer, the fifth (a private customer's VAT number) too.
    int c = 1;
    for (const QString& s : d.intestaz)
        if (!s.trimmed().isEmpty())
            etichette[QStringLiteral("lblCliente%1").arg(c++)] = s;
    QString numero = QString::number(d.num);
    if (!d.suffix.isEmpty())
        numero += u'/' + d.suffix;
    etichette[QStringLiteral("lblNum")] =
        d.tipo == tdProforma ? QStringLiteral("Proforma") : QStringLiteral("%1 N. %2").arg(m_titolo, numero);
    etichette[QStringLiteral("lblData")] = QStringLiteral("del ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), d.data, fs);
    int n = 1;
    for (const QString& s : d.note)
        if (!s.trimmed().isEmpty())
            etichette[QStringLiteral("lblNote%1").arg(n++)] = s;
    etichette[QStringLiteral("lblImp")] = QStringLiteral("Importo");
    etichette[QStringLiteral("lblTotale")] = FormatoValutaReport(d.totale);
    // The form has a row for each of the model's four slots: a fourth rate is never dropped.
    int r = 1;
    for (int i = 1; i <= TImportiIva::Slots; ++i) {
        if (d.imponibile[i] == Currency() && d.iva[i] == Currency())
            continue;
        etichette[QStringLiteral("lblImp%1").arg(r)] = FormatoValutaReport(d.imponibile[i]).trimmed();
        etichette[QStringLiteral("lblPerc%1").arg(r)] = Percentuale(d.perciva[i]);
        etichette[QStringLiteral("lblIva%1").arg(r)] = FormatoValutaReport(d.iva[i]).trimmed();
        ++r;
    }
    if (d.nonpagato != Currency())
        etichette[QStringLiteral("lblImportoSospeso")] =
            QStringLiteral("Importo sospeso: ") + FormatoValutaReport(d.nonpagato).trimmed();
    etichette[QStringLiteral("lblRipartizione")] = d.FRipartizione;
    if (!d.descr_valuta.isEmpty() && d.cambio_valuta > 0)
        etichette[QStringLiteral("lblTotValuta")] =
            QStringLiteral("Totale %1: %2").arg(d.descr_valuta, FloatToStrF(d.totale.toDouble() * d.cambio_valuta,
                                                                            FloatFormat::Number, 15, 2, fs));
    QStringList pagamenti;
    for (const TPagamentoStampa& p : d.pagamentiStampa)
        pagamenti << QStringLiteral("%1 %2").arg(p.descrizione, FormatoValutaReport(p.importo).trimmed());
    etichette[QStringLiteral("lblPagamenti")] = pagamenti.join(u'\n');

    righe.clear();
    if (const auto* f1 = dynamic_cast<const TFattura1*>(&d))
        for (int i = 0; i < f1->NumLinee(); ++i)
            righe.appendRow(Riga(f1->Get(i)));
}

void TrptFattura::BindSources(ReportRenderer& renderer)
{
    // Every label of the layout gets a value, empty when the document leaves it so.
    static const QStringList nomi = [] {
        QStringList n{QStringLiteral("lblPartIva"), QStringLiteral("lblNum"), QStringLiteral("lblData"),
                      QStringLiteral("lblImp"), QStringLiteral("lblTotale"), QStringLiteral("lblImportoSospeso"),
                      QStringLiteral("lblRipartizione"), QStringLiteral("lblTotValuta"), QStringLiteral("lblPagamenti"),
                      QStringLiteral("lblTassaSoggiorno"), QStringLiteral("lblRowDettaglioRetta")};
        for (int i = 1; i <= 6; ++i)
            n << QStringLiteral("lblNote%1").arg(i) << QStringLiteral("lblCliente%1").arg(i)
              << QStringLiteral("lblIntestaz%1").arg(i) << QStringLiteral("lblImp%1").arg(i)
              << QStringLiteral("lblPerc%1").arg(i) << QStringLiteral("lblIva%1").arg(i);
        return n;
    }();
    for (const QString& n : nomi)
        renderer.setVariable(n, Variant(QString()));
    for (const auto& [nome, testo] : etichette)
        renderer.setVariable(nome, Variant(testo));
    renderer.addSource(QStringLiteral("Righe"), righe);
}

} // namespace variz
