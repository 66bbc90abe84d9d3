// The report-printer kitchen ticket: which lines show on a destination's ticket, the
// ticket's variables and the row hook that applies both to the layout.
#include "hotel/restaurant/engine/kitchen_report.h"
#include "common/core/formatsettings.h"
#include "common/reports/reportrenderer.h"
#include <QBuffer>
#include <array>

namespace variz {

namespace {

const QString kMenuComponent = QStringLiteral(" (M)");

bool hasSlot(const TLineaComanda& l, int d)
{
    const std::array<int, 6> all = {l.FDestinazione1, l.FDestinazione2, l.FDestinazione3,
                                    l.FDestinazione4, l.FDestinazione5, l.FDestinazione6};
    return d != 0 && std::find(all.begin(), all.end(), d) != all.end();
}

bool isStorno(const TLineaComanda& l)
{
    return !l.FVariazione && l.FQuantita < 0;
}

const QStringList kVariabili = {
    QStringLiteral("Coperti"),      QStringLiteral("Cameriere"),        QStringLiteral("Tavolo"),
    QStringLiteral("DataAsporto"),  QStringLiteral("OraAsporto"),       QStringLiteral("NoteAsporto"),
    QStringLiteral("CodiceAsporto"), QStringLiteral("ProgrComanda"),    QStringLiteral("CodPiatto"),
    QStringLiteral("CodicePiatto"), QStringLiteral("Quant"),            QStringLiteral("Prezzo"),
    QStringLiteral("Descr"),        QStringLiteral("Sequenza"),         QStringLiteral("QuantitaTotale"),
    QStringLiteral("NomeDestinazione"), QStringLiteral("Priorita"),     QStringLiteral("NoteLinea"),
    QStringLiteral("Listino"),      QStringLiteral("ExternalRiderIdDesc"),
};

} // namespace

std::vector<TStatoLineaComandaReport> PreparaLineeComandaReport(const TComandaReport& c)
{
    const TImpostazioniComandaReport& imp = c.Impostazioni;
    const comande::TDestinazioneComande& dest = c.Destinazione;
    std::vector<TStatoLineaComandaReport> out(c.Linee.size());
    int ultimaSeq = -1;
    for (size_t i = 0; i < c.Linee.size(); ++i) {
        const TLineaComanda& l = c.Linee[i];
        const TDatiLineaComandaReport dati = i < c.Dati.size() ? c.Dati[i] : TDatiLineaComandaReport{};
        const TLineaComanda* next = i + 1 < c.Linee.size() ? &c.Linee[i + 1] : nullptr;
        TStatoLineaComandaReport& s = out[i];
        // A menu line prints where its components go.
        s.Propria = hasSlot(l, dest.Id)
                    || (!l.FDescrizione.endsWith(kMenuComponent) && next && next->FDescrizione.endsWith(kMenuComponent)
                        && hasSlot(*next, dest.Id));
        if (s.Propria) {
            s.Corsivo = l.FTipoStampa & tscItalic;
            s.Sottolineato = l.FTipoStampa & tscUnderline;
            s.Evidenziata = isStorno(l) && (!imp.StorniTestuali || imp.EvidenziaStorniTestuali);
        } else if (imp.ModComandePiattiMenu == 1) {
            const bool menu = dati.Menu || l.FDescrizione.endsWith(kMenuComponent);
            s.SecVisibile = dest.Globale && (menu ? imp.MenuComandaGlobale && !dati.Esclusa : !dati.Esclusa);
            s.Invisibile = !dest.Globale || dati.NessunaDestinazione || dati.Esclusa || (menu && !imp.MenuComandaGlobale);
        } else {
            s.SecVisibile = dest.Globale && !dati.Esclusa && !dati.NessunaDestinazione;
            s.Invisibile = !s.SecVisibile;
        }
        if (imp.ModComandePiattiMenu == 1) {
            const bool componente = l.FDescrizione.startsWith(QStringLiteral("  (")) && l.FDescrizione.endsWith(QStringLiteral(") (M)"));
            s.DimPrinc = componente ? 8 : 12;
            s.DimSec = 8;
        }
        s.Grassetto = l.FDescrizione.contains(QStringLiteral("-- RIEPILOGO"));
        s.Intestazione = !s.Invisibile && l.FSequenza != ultimaSeq;
        if (s.Intestazione)
            ultimaSeq = l.FSequenza;
        s.Note = !s.Invisibile && !l.FNote.isEmpty();
    }
    return out;
}

QStringList TSorgenteComandaReport::fieldNames() const
{
    return kVariabili;
}

Variant TSorgenteComandaReport::value(int row, const QString& field) const
{
    const QString f = field.toUpper();
    const TTestataComandaReport& t = m_c.Testata;
    const TFormatSettings& fs = TFormatSettings::Italian();
    if (f == u"COPERTI")
        return Variant(t.Coperti);
    if (f == u"CAMERIERE")
        return Variant(t.Cameriere);
    if (f == u"TAVOLO") {
        if (!t.SottoTavolo.isEmpty())
            return Variant(t.SottoTavolo);
        const QString nota = t.NoteMappa.trimmed();
        return Variant(nota.isEmpty() ? t.DescrizioneTavolo : t.DescrizioneTavolo + u' ' + nota);
    }
    if (f == u"DATAASPORTO")
        return Variant(t.DataOraAsporto > 0 ? FormatDateTime(QStringLiteral("dd/mm/yy"), t.DataOraAsporto, fs) : QString());
    if (f == u"ORAASPORTO")
        return Variant(t.DataOraAsporto > 0 ? FormatDateTime(QStringLiteral("hh:nn"), t.DataOraAsporto, fs) : QString());
    if (f == u"NOTEASPORTO")
        return Variant(t.NoteAsporto);
    if (f == u"CODICEASPORTO")
        return t.CodiceAsporto == 0 ? Variant(QString()) : Variant(t.CodiceAsporto);
    if (f == u"PROGRCOMANDA")
        return Variant(t.ProgrComanda);
    if (f == u"QUANTITATOTALE")
        return Variant(t.QuantitaTotale);
    if (f == u"NOMEDESTINAZIONE")
        return Variant(m_c.Destinazione.Descrizione);
    if (f == u"LISTINO")
        return Variant(t.Listino);
    if (f == u"EXTERNALRIDERIDDESC") {
        static const QStringList riders = {QString(), QStringLiteral("JustEat"), QStringLiteral("Glovo"),
                                           QStringLiteral("Deliveroo"), QStringLiteral("UberEats")};
        return Variant(t.ExternalRiderId >= 0 && t.ExternalRiderId < riders.size() ? riders[t.ExternalRiderId] : QString());
    }
    if (row < 0 || row >= rowCount())
        return Variant(QString());
    const TLineaComanda& l = m_c.Linee[size_t(row)];
    const bool componente = l.FDescrizione.endsWith(kMenuComponent);
    if (f == u"CODPIATTO" || f == u"CODICEPIATTO")
        return Variant(QString::number(l.FIdPiatto));
    if (f == u"QUANT") {
        if (isStorno(l) && m_c.Impostazioni.StorniTestuali)
            return Variant(QStringLiteral("***"));
        if (l.FVariazione || componente || l.FIdPiatto == -1)
            return Variant(QString());
        return Variant(l.FQuantita);
    }
    if (f == u"PREZZO")
        return Variant(size_t(row) < m_c.Dati.size() ? m_c.Dati[size_t(row)].Prezzo : Currency());
    if (f == u"DESCR") {
        QString prefisso;
        if (isStorno(l) && m_c.Impostazioni.StorniTestuali) {
            prefisso = QString::asprintf("STORNO: %g ", l.FQuantita);
        } else {
            if (componente)
                prefisso = QStringLiteral("   ");
            if (l.FVariazione && l.FQuantita > 0)
                prefisso += QStringLiteral(" + ");
            else if (l.FVariazione && l.FQuantita < 0)
                prefisso += QStringLiteral(" - ");
        }
        return Variant(prefisso + l.FDescrizione);
    }
    if (f == u"SEQUENZA") {
        if (l.FSequenza == 0)
            return Variant(QStringLiteral(">> IMMEDIATO"));
        if (l.FSequenza >= 1 && l.FSequenza <= 9)
            return Variant(QStringLiteral(">> SEQUENZA %1").arg(l.FSequenza));
        return Variant(QString());
    }
    if (f == u"PRIORITA")
        return Variant(l.FPrioritario == 1 ? QStringLiteral("Riordino") : QString());
    if (f == u"NOTELINEA")
        return Variant(l.FNote);
    return {};
}

QImage DecodificaImmagineComanda(const QString& dati)
{
    if (dati.size() < 2)
        return {};
    const int colonne = 8 * (dati.at(0).unicode() & 0xFF);
    if (colonne == 0)
        return {};
    const int fasce = int(dati.size() - 1) / colonne;
    if (fasce == 0)
        return {};
    QImage img(colonne, fasce * 8, QImage::Format_Mono);
    img.setColor(0, qRgb(255, 255, 255));
    img.setColor(1, qRgb(0, 0, 0));
    img.fill(0);
    for (int fascia = 0; fascia < fasce; ++fascia)
        for (int x = 0; x < colonne; ++x) {
            const int byte = dati.at(1 + fascia * colonne + x).unicode() & 0xFF;
            for (int bit = 0; bit < 8; ++bit)
                if (byte & (0x80 >> bit))
                    img.setPixel(x, fascia * 8 + bit, 1);
        }
    return img;
}

ReportDocument RenderComandaReport(ReportLayout layout, const TComandaReport& c)
{
    if (ReportItem* qr = layout.findItem(QStringLiteral("KSQOrderIdPicture"))) {
        qr->visible = c.Testata.KSQOrderId > 0;
        qr->kind = ReportItemKind::QrCode;
        qr->text = QString::number(c.Testata.KSQOrderId);
    }
    layout.master.name = QStringLiteral("datiprinc");
    const std::vector<TStatoLineaComandaReport> stati = PreparaLineeComandaReport(c);
    const TSorgenteComandaReport sorgente(c);
    layout.masterSource = kSorgenteComandaReport;

    ReportRenderer r(std::move(layout));
    r.addSource(kSorgenteComandaReport, sorgente);
    r.setRowHook([&](int row, ReportRowBands& b) {
        const TStatoLineaComandaReport& s = stati[size_t(row)];
        const TLineaComanda& l = c.Linee[size_t(row)];
        auto stile = [&](const QString& nome, bool visibile, double dim) {
            if (ReportItem* it = b.item(nome)) {
                it->visible = visibile;
                it->font.bold = s.Grassetto;
                if (dim > 0)
                    it->font.size = dim;
                if (s.Propria && (nome == u"qprinc" || nome == u"dprinc")) {
                    it->font.italic = s.Corsivo;
                    it->font.underline = s.Sottolineato;
                    it->inverse = s.Evidenziata;
                }
            }
        };
        stile(QStringLiteral("qprinc"), s.Propria, s.DimPrinc);
        stile(QStringLiteral("dprinc"), s.Propria, s.DimPrinc);
        stile(QStringLiteral("qsec"), !s.Propria && s.SecVisibile, s.DimSec);
        stile(QStringLiteral("dsec"), !s.Propria && s.SecVisibile, s.DimSec);

        b.master.visible = !s.Invisibile;
        if (ReportBand* riga = b.band(QStringLiteral("childDatiprinc")))
            riga->visible = !s.Invisibile;
        if (ReportItem* seq = b.item(QStringLiteral("seq"))) {
            seq->visible = s.Intestazione;
            seq->font.size = s.Intestazione ? 10 : 1;
            b.master.height = s.Intestazione ? seq->y + seq->height : 0.1;
        }
        if (ReportBand* note = b.band(QStringLiteral("childNote"))) {
            note->visible = s.Note;
            ReportItem* testo = b.item(QStringLiteral("note"));
            if (testo) {
                testo->visible = s.Note;
                testo->font.size = s.Note ? c.Impostazioni.FontNote : 1;
            }
            if (!s.Note)
                note->height = 0.1;
            else if (testo && note->item(QStringLiteral("note")) == testo)
                note->height = testo->y + testo->height;
        }
        if (ReportItem* bmp = b.item(QStringLiteral("bmp"))) {
            const QImage img = l.FImageData.trimmed().isEmpty() ? QImage() : DecodificaImmagineComanda(l.FImageData);
            bmp->visible = !img.isNull();
            if (img.isNull()) {
                bmp->height = 0;
            } else {
                // Thermal ticket printers draw 8 dots a millimetre.
                bmp->height = img.height() / 8.0;
                bmp->width = img.width() / 8.0;
                QBuffer buf(&bmp->picture);
                buf.open(QIODevice::WriteOnly);
                img.save(&buf, "PNG");
                for (ReportBand* band : {&b.master, b.band(QStringLiteral("childDatiprinc")), b.band(QStringLiteral("childNote"))})
                    if (band && band->item(QStringLiteral("bmp")) == bmp)
                        band->height = std::max(band->height, bmp->y + bmp->height);
            }
        }
    });
    return r.render();
}

} // namespace variz
