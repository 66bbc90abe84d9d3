#include "hotel/frontoffice/operations/exportdaticontabili.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include <QFile>

namespace variz {

namespace {

constexpr int kOffsetMese[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr int kGiorniMese[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Currency valuta(Cursor& cur, int i)
{
    return cur.isNull(i) ? Currency() : cur.field(i).toCurrency();
}

// A heading name goes into the header unquoted: a semicolon would shift every later column.
QString NomeVoce(const QString& nome)
{
    QString n = nome;
    return n.replace(u';', u',');
}

} // namespace

TExportDati::TExportDati(int anno) : m_fbase(EncodeDate(1999, 12, 31)), m_anno(anno)
{
    for (int n = 1; n <= Voci; ++n)
        m_vociHeader.at(n - 1) = QStringLiteral("Voce%1").arg(n);
}

int TExportDati::Indice(int mm, int dd)
{
    if (mm < 1 || mm > 12 || dd < 1 || dd > kGiorniMese[mm - 1])
        throw EConvertError(QStringLiteral("Data non valida: %1/%2").arg(dd).arg(mm));
    return kOffsetMese[mm - 1] + dd;
}

QByteArray TExportDati::Testo(const TFormatSettings& fs) const
{
    QString t = QStringLiteral("Data;");
    for (const char* prefisso : {"Tot", "Sc", "Div", "Netto"})
        for (const QString& nome : m_vociHeader)
            t += QLatin1String(prefisso) + NomeVoce(nome) + u';';
    t += QStringLiteral("Ricevute;Fatture;Scontrini;CassaRF;Sospesi;Sconti;CaparreDetratte;Commissioni;AltreEntrate;"
                        "TotAP;TotPC;TotMP;TotBB;TotPN;ScAP;ScPC;ScMP;ScBB;ScPN;PresAP;PresPC;PresMP;PresBB;PresPN;"
                        "Arrivi;Partenze;CamOcc;Colazioni;Pasti;RicEmesse;FattEmesse;ExSosp;Tessere;Cauzioni;"
                        "TotDocumenti;TotSospesi;TotCassa;"
                        "MFTotale;MFPrivati;MFAgenzie;MFRicevute;MFFatture;MFScontrini;MFSOspesi;MFSospPriv;MFSospAg;"
                        "MFTotCcr;MFTotBuoni;MFTotImpon;MFTotIva\r\n");

    auto f = [&](Currency c) { return CurrToStrF(c, FloatFormat::Fixed, 2, fs); };
    const QString anno = QStringLiteral("%1").arg(m_anno, 4, 10, QLatin1Char('0'));
    for (int i = 1; i <= Giorni; ++i) {
        const TRiga& r = m_righe.at(i - 1);
        t += FormatDateTime(QStringLiteral("dd/mm"), m_fbase + i, fs) + u'/' + anno + u';';
        for (const auto* valori : {&r.voc_totale, &r.voc_sconto, &r.voc_diversi, &r.voc_netto})
            for (Currency c : *valori)
                t += f(c) + u';';
        for (Currency c : r.chiusura)
            t += f(c) + u';';
        for (Currency c : r.trattamenti)
            t += f(c) + u';';
        for (int32_t n : r.conteggi)
            t += QString::number(n) + u';';
        for (Currency c : r.altri)
            t += f(c) + u';';
        const Currency mf[] = {r.mf_totale, r.mf_privati, r.mf_agenzie, r.mf_ricevute, r.mf_fatture, r.mf_scontrini,
                               r.mf_sospesi, r.mf_sosppriv, r.mf_sospag, r.mf_ccr, r.mf_buoni, r.mf_impon, r.mf_iva};
        QStringList ultimi;
        for (Currency c : mf)
            ultimi << f(c);
        t += ultimi.join(u';') + QStringLiteral("\r\n");
    }
    return EncodeCodePage(t, CodePage::Windows1252);
}

void TExportDati::Esporta(const QString& filename, const TFormatSettings& fs) const
{
    const QByteArray testo = Testo(fs);
    QFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Impossibile creare il file %1: %2").arg(filename, file.errorString()));
    if (file.write(testo) != testo.size() || !file.flush())
        throw Exception(QStringLiteral("Errore di scrittura del file %1: %2").arg(filename, file.errorString()));
}

QString NomeFileDatiContabili(int anno, bool archiviAlternativi)
{
    return QStringLiteral("contab%1%2.csv").arg(anno).arg(archiviAlternativi ? QStringLiteral("a") : QString());
}

void esporta_dati_contabili(TdmHotel& dm, const QString& filename, int anno, const TFormatSettings& fs)
{
    esporta_dati_contabili(dm.DBAzienda(), filename, anno, fs);
}

void esporta_dati_contabili(Connection& db, const QString& filename, int anno, const TFormatSettings& fs)
{
    TExportDati dati(anno);
    // One snapshot: the four tables are read as of one moment.
    Transaction tr(db, Transaction::Isolation::Snapshot);
    tr.setReadOnly(true);
    tr.start();
    auto apri = [&](const QString& sql, bool perAnno = true) {
        auto cur = std::make_unique<Cursor>(db, sql, &tr);
        if (perAnno) {
            cur->setParam(QStringLiteral("DAL"), Variant::fromDateTime(EncodeDate(anno, 1, 1)));
            cur->setParam(QStringLiteral("AL"), Variant::fromDateTime(EncodeDate(anno, 12, 31)));
        }
        cur->open();
        return cur;
    };
    auto riga = [&](Cursor& cur) -> TExportDati::TRiga& {
        int y = 0, m = 0, d = 0;
        DecodeDate(cur.field(0).toDateTime(), y, m, d);
        return dati.Riga(TExportDati::Indice(m, d));
    };

    for (auto c = apri(QStringLiteral("SELECT CODICE, VOCE FROM VOC WHERE CODICE BETWEEN 1 AND 14"), false); !c->eof(); c->next())
        if (!c->isNull(1))
            dati.SetVoce(c->field(0).toInt(), c->field(1).toString());

    // A day's heading has one TOTVOC row per board: the day's figure is their sum. The
    // table keeps no net total, so that column stays zero.
    for (auto c = apri(QStringLiteral("SELECT DATA, CODVOCE, TOTALE, SCONTO, DIVERSI FROM TOTVOC "
                                      "WHERE DATA BETWEEN :DAL AND :AL AND CODVOCE BETWEEN 1 AND 14"));
         !c->eof(); c->next()) {
        TExportDati::TRiga& r = riga(*c);
        const int v = c->field(1).toInt() - 1;
        r.voc_totale[v] += valuta(*c, 2);
        r.voc_sconto[v] += valuta(*c, 3);
        r.voc_diversi[v] += valuta(*c, 4);
    }

    for (auto c = apri(QStringLiteral(
             "SELECT DATA, RICEVUTE, FATTURE, SCONTRINI, CASSAFATRIC, SOSPCAPARRE, SCONTI, CAPARREDETRATTE, COMMISSIONICCR, "
             "ALTREENTRATE, TOTALEAP, TOTALEPC, TOTALEMP, TOTALEBB, TOTALEPN, SCONTOAP, SCONTOPC, SCONTOMP, SCONTOBB, "
             "SCONTOPN, PRESENZEAP, PRESENZEPC, PRESENZEMP, PRESENZEBB, PRESENZEPN, ARRIVI, PARTENZE, CAMEREOCC, "
             "COLAZIONI, PASTI, RICEMESSE, FATTEMESSE, EXSOSP, TESSERE, CAUZIONI FROM TOTGIORN WHERE DATA BETWEEN :DAL AND :AL"));
         !c->eof(); c->next()) {
        TExportDati::TRiga& r = riga(*c);
        int col = 1;
        for (Currency& v : r.chiusura)
            v = valuta(*c, col++);
        for (Currency& v : r.trattamenti)
            v = valuta(*c, col++);
        for (int32_t& n : r.conteggi) {
            n = c->isNull(col) ? 0 : c->field(col).toInt();
            ++col;
        }
        // The closing keeps no totals of documents, open amounts and cash: those stay zero.
        for (int k = 0; k < 3; ++k)
            r.altri[k] = valuta(*c, col++);
    }

    for (auto c = apri(QStringLiteral("SELECT DATA, TIPO, TIPOCLI, TIPOPAG, TOTALE, SOSPESO, "
                                      "COALESCE(IMPO1, 0) + COALESCE(IMPO2, 0) + COALESCE(IMPO3, 0) + COALESCE(IMPO4, 0), "
                                      "COALESCE(IVA1, 0) + COALESCE(IVA2, 0) + COALESCE(IVA3, 0) + COALESCE(IVA4, 0) "
                                      "FROM MOVFISC WHERE DATA BETWEEN :DAL AND :AL AND TIPO IN ('F', 'R', 'S')"));
         !c->eof(); c->next()) {
        TExportDati::TRiga& r = riga(*c);
        const QString tipo = c->field(1).toString();
        const bool agenzia = c->field(2).toString() == u"A";
        const QString pag = c->field(3).toString();
        const Currency totale = valuta(*c, 4), sospeso = valuta(*c, 5);
        r.mf_totale += totale;
        r.mf_sospesi += sospeso;
        (tipo == u"R" ? r.mf_ricevute : tipo == u"F" ? r.mf_fatture : r.mf_scontrini) += totale;
        if (agenzia) {
            r.mf_agenzie += totale;
            r.mf_sospag += totale;
        } else {
            r.mf_privati += totale;
            if (pag != u"B")
                r.mf_sosppriv += sospeso;
        }
        if (pag == u"C")
            r.mf_ccr += totale;
        else if (pag == u"B")
            r.mf_buoni += sospeso;
        r.mf_impon += valuta(*c, 6);
        r.mf_iva += valuta(*c, 7);
    }
    tr.commit();
    dati.Esporta(filename, fs);
}

} // namespace variz
