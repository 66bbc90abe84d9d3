// The band-report engine end to end: a layout file with two groups, totals, a picture and
// two codes rendered to PDF and read back with the PDF tools; page breaking and the layout
// format's refusals.
#include "common/core/currency.h"
#include "common/core/errors.h"
#include "common/db/memorydataset.h"
#include "common/reports/reportlayout.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/rowsource.h"
#include "reporttestsupport.h"
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace variz;
using namespace variz::test;

namespace {

const QString Barcode = QStringLiteral("VARIZ-128-0042");
const QString QrText = QStringLiteral("Documento 42 del 14/03/2025");

QByteArray PicturePng()
{
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// Two groups (zone, category) with their totals, a title with a picture and both codes,
// header and footer on every page, a summary with the grand total.
QByteArray LayoutJson()
{
    return QStringLiteral(R"({
  "format": "variz-report", "version": 1, "name": "Movimenti",
  "page": {"width": 210, "height": 297, "margins": {"left": 15, "top": 10, "right": 10, "bottom": 10}},
  "pageHeader": {"height": 10, "items": [
    {"type": "text", "x": 0, "y": 0, "width": 120, "height": 6, "text": "Intestazione [Azienda]"},
    {"type": "line", "x": 0, "y": 8, "width": 185, "height": 0}]},
  "pageFooter": {"height": 8, "items": [
    {"type": "text", "x": 0, "y": 2, "width": 185, "height": 5, "text": "Pagina [Page] di [TotalPages]", "align": "right"}]},
  "title": {"height": 60, "items": [
    {"type": "text", "x": 0, "y": 0, "width": 120, "height": 8, "text": "TITOLO MOVIMENTI", "font": {"size": 14, "bold": true}},
    {"type": "picture", "x": 0, "y": 10, "width": 30, "height": 15, "picture": "%1"},
    {"type": "barcode", "x": 40, "y": 10, "width": 80, "height": 20, "text": "[Codice]"},
    {"type": "qrcode", "x": 130, "y": 10, "width": 40, "height": 40, "text": "[Qr]"}]},
  "masterSource": "Movimenti",
  "groups": [
    {"field": "ZONA",
     "header": {"height": 7, "items": [{"type": "text", "x": 0, "y": 0, "width": 100, "height": 6, "text": "Zona [ZONA]"}]},
     "footer": {"height": 7, "items": [{"type": "text", "x": 0, "y": 0, "width": 185, "height": 6,
                "text": "Totale zona [ZONA] ([COUNT()] righe): [SUM(IMPORTO)]", "format": "#,##0.00"}]}},
    {"field": "CATEGORIA",
     "header": {"height": 6, "items": [{"type": "text", "x": 5, "y": 0, "width": 100, "height": 5, "text": "Categoria [CATEGORIA]"}]},
     "footer": {"height": 6, "items": [{"type": "text", "x": 5, "y": 0, "width": 180, "height": 5,
                "text": "Totale [ZONA]/[CATEGORIA]: [SUM(IMPORTO)|#,##0.00]"}]}}],
  "master": {"height": 5, "items": [
    {"type": "text", "x": 10, "y": 0, "width": 100, "height": 5, "text": "[DESCRIZIONE]"},
    {"type": "text", "x": 140, "y": 0, "width": 45, "height": 5, "text": "[IMPORTO]", "format": "#,##0.00", "align": "right"}]},
  "summary": {"height": 8, "items": [
    {"type": "text", "x": 0, "y": 1, "width": 185, "height": 6, "text": "RIEPILOGO generale: [SUM(IMPORTO)|#,##0.00]"}]}
})")
        .arg(QString::fromLatin1(PicturePng().toBase64()))
        .toUtf8();
}

struct Movimento
{
    QString zona, categoria;
    long long cents;
};

std::vector<Movimento> Movimenti()
{
    // Nord/Bar totals 1.234,50 exactly; the rest spreads over two more pages.
    std::vector<Movimento> rows{{QStringLiteral("Nord"), QStringLiteral("Bar"), 100000},
                                {QStringLiteral("Nord"), QStringLiteral("Bar"), 23450}};
    const QString zone[] = {QStringLiteral("Nord"), QStringLiteral("Sud")};
    const QString cat[] = {QStringLiteral("Camere"), QStringLiteral("Ristorante")};
    for (int z = 0; z < 2; ++z)
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 25; ++i)
                rows.push_back({zone[z], cat[c], 1999 + 137LL * i + 10007LL * z + 513LL * c});
    // The group order of the rows must be kept: Sud after every Nord row.
    std::stable_sort(rows.begin(), rows.end(), [](const Movimento& a, const Movimento& b) { return a.zona < b.zona; });
    return rows;
}

class ReportEngineTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureGuiApp(); }
};

TEST_F(ReportEngineTest, GroupedLayoutToPdfShowsTotalsCodesAndPageBands)
{
    const auto rows = Movimenti();
    TableRowSource source({QStringLiteral("ZONA"), QStringLiteral("CATEGORIA"), QStringLiteral("DESCRIZIONE"),
                           QStringLiteral("IMPORTO")});
    std::map<QString, long long> groupCents, zoneCents;
    std::map<QString, int> zoneRows;
    long long total = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Movimento& m = rows[i];
        source.appendRow({Variant(m.zona), Variant(m.categoria), Variant(QStringLiteral("Movimento %1").arg(i + 1)),
                          Variant(Currency::fromDouble(double(m.cents) / 100))});
        groupCents[m.zona + u'/' + m.categoria] += m.cents;
        zoneCents[m.zona] += m.cents;
        zoneRows[m.zona] += 1;
        total += m.cents;
    }
    ASSERT_EQ(ItalianMoney(groupCents[QStringLiteral("Nord/Bar")]), QStringLiteral("1.234,50"));

    ReportRenderer renderer(ReportLayout::fromJson(LayoutJson()));
    renderer.addSource(QStringLiteral("Movimenti"), source);
    renderer.setVariable(QStringLiteral("Azienda"), Variant(QStringLiteral("Hotel Prova")));
    renderer.setVariable(QStringLiteral("Codice"), Variant(Barcode));
    renderer.setVariable(QStringLiteral("Qr"), Variant(QrText));
    const ReportDocument pages = renderer.render();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("movimenti.pdf"));
    SaveReportPdf(pages, pdf, QStringLiteral("Movimenti"));
    const int count = PdfPageCount(pdf);
    ASSERT_GE(count, 2);
    ASSERT_EQ(count, int(pages.size()));

    QString all;
    for (int p = 1; p <= count; ++p) {
        const QString text = PdfPageText(pdf, p);
        SCOPED_TRACE(QStringLiteral("pagina %1").arg(p).toStdString());
        EXPECT_TRUE(text.contains(QStringLiteral("Intestazione Hotel Prova")));
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina %1 di %2").arg(p).arg(count)));
        EXPECT_EQ(text.contains(QStringLiteral("TITOLO MOVIMENTI")), p == 1);
        EXPECT_EQ(text.contains(QStringLiteral("RIEPILOGO generale")), p == count);
        all += text;
    }
    for (const auto& [group, cents] : groupCents)
        EXPECT_TRUE(all.contains(QStringLiteral("Totale %1: %2").arg(group, ItalianMoney(cents))))
            << group.toStdString() << " " << ItalianMoney(cents).toStdString();
    for (const auto& [zona, cents] : zoneCents)
        EXPECT_TRUE(all.contains(
            QStringLiteral("Totale zona %1 (%2 righe): %3").arg(zona).arg(zoneRows[zona]).arg(ItalianMoney(cents))));
    EXPECT_TRUE(all.contains(QStringLiteral("RIEPILOGO generale: ") + ItalianMoney(total)));
    // Each group header once, in the rows' order: no group split or repeated.
    EXPECT_EQ(all.count(QStringLiteral("Zona Nord")), 1);
    EXPECT_EQ(all.count(QStringLiteral("Categoria Ristorante")), 2);

    // Both codes decode from the rasterised first page.
    const QString prefix = dir.filePath(QStringLiteral("pagina"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), pdf, prefix});
    const QStringList png = QDir(dir.path()).entryList({QStringLiteral("pagina*.png")});
    ASSERT_EQ(png.size(), 1);
    const QString codes = RunTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), dir.filePath(png.first())});
    EXPECT_TRUE(codes.contains(QStringLiteral("CODE-128:") + Barcode)) << codes.toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("QR-Code:") + QrText)) << codes.toStdString();

    // A picture of the first page for a person to look at.
    const QString shots = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(shots);
    EXPECT_TRUE(pages.front().toImage(100).save(shots + QStringLiteral("/report-movimenti-p1.png")));
}

TEST_F(ReportEngineTest, DetailRowsFollowTheirMasterAndWrappedTextGrowsTheBand)
{
    TableRowSource heads({QStringLiteral("ID"), QStringLiteral("NOME")});
    heads.appendRow({Variant(1), Variant(QStringLiteral("Primo"))});
    heads.appendRow({Variant(2), Variant(QStringLiteral("Secondo"))});
    // The detail rows come from a dataset of the data layer.
    MemoryDataSet righe(QStringLiteral("Righe"));
    righe.addField(QStringLiteral("IDTESTA"), FieldType::Integer);
    righe.addField(QStringLiteral("VOCE"), FieldType::String, 10);
    righe.addField(QStringLiteral("QTA"), FieldType::Integer);
    righe.open();
    righe.appendRow({Variant(2), Variant(QStringLiteral("b1")), Variant(3)});
    righe.appendRow({Variant(1), Variant(QStringLiteral("a1")), Variant(1)});
    righe.appendRow({Variant(2), Variant(QStringLiteral("b2")), Variant(4)});
    DataSetRowSource lines(righe);

    ReportLayout l;
    l.masterSource = QStringLiteral("Testate");
    ReportItem name;
    name.width = 50;
    name.height = 5;
    name.text = QStringLiteral("[NOME] [Testate.ID]");
    l.master = {5, {name}};
    ReportDetail d;
    d.source = QStringLiteral("Righe");
    d.masterFields = {QStringLiteral("ID")};
    d.detailFields = {QStringLiteral("IDTESTA")};
    ReportItem voce = name;
    voce.text = QStringLiteral("- [VOCE]");
    d.band = {5, {voce}};
    ReportItem tot = name;
    tot.text = QStringLiteral("qta [SUM(QTA)] in [COUNT()]");
    d.footer = {5, {tot}};
    l.detail = d;
    ReportItem longText = name;
    longText.wrap = true;
    longText.text = QString(QStringLiteral("parola ")).repeated(60);
    l.summary = {5, {longText}};
    // The format survives a round trip through its file.
    l = ReportLayout::fromJson(l.toJson());

    ReportRenderer r(l);
    r.addSource(QStringLiteral("Testate"), heads);
    r.addSource(QStringLiteral("Righe"), lines);
    const ReportDocument pages = r.render();
    ASSERT_EQ(pages.size(), 1u);
    QStringList texts = pages[0].texts();
    texts.removeLast();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Primo 1"), QStringLiteral("- a1"), QStringLiteral("qta 1 in 1"),
                                  QStringLiteral("Secondo 2"), QStringLiteral("- b1"), QStringLiteral("- b2"),
                                  QStringLiteral("qta 7 in 2")}));
    EXPECT_GT(pages[0].elements().back().rect.height(), 10.0);
}

TEST_F(ReportEngineTest, RefusesBadLayoutsAndUnknownNames)
{
    struct Case
    {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"{\"format\": \"altro\", \"version\": 1}", "formato sconosciuto"},
        {"{\"format\": \"variz-report\", \"version\": 2}", "versione 2 non supportata"},
        {"{\"format\": \"variz-report\", \"version\": 1, \"page\": {\"height\": 20, \"margins\": {\"top\": 10, "
         "\"bottom\": 10}}}",
         "pagina o margini errati"},
        {"{\"format\": \"variz-report\", \"version\": 1, \"groups\": [{}]}", "gruppo senza campo"},
        {"non json", "Layout di report non valido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ReportLayout::fromJson(c.json);
            ADD_FAILURE() << "accettato";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }

    ReportLayout l;
    l.masterSource = QStringLiteral("Righe");
    ReportItem it;
    it.width = 10;
    it.height = 5;
    it.text = QStringLiteral("[NONESISTE]");
    l.master = {5, {it}};
    ReportRenderer r(l);
    EXPECT_THROW(r.render(), Exception); // source not given
    TableRowSource rows({QStringLiteral("A")});
    rows.appendRow({Variant(1)});
    r.addSource(QStringLiteral("Righe"), rows);
    try {
        r.render();
        ADD_FAILURE() << "accettato";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Espressione non valida nel report: [NONESISTE]"));
    }
}

TEST_F(ReportEngineTest, RowHookShowsHidesAndRestylesNamedBandsAndItemsPerRow)
{
    const ReportLayout saved = ReportLayout::fromJson(R"J({"format": "variz-report", "version": 1,
      "page": {"width": 80, "height": 100, "margins": {"left": 0, "top": 0, "right": 0, "bottom": 0}},
      "masterSource": "Righe",
      "master": {"name": "testa", "height": 5, "items": [{"type": "text", "name": "t", "width": 80, "height": 5, "text": "<[N]>"}]},
      "masterChildren": [{"name": "figlio", "height": 4, "items": [
        {"type": "text", "name": "a", "width": 40, "height": 4, "text": "a[N]", "inverse": true, "font": {"underline": true}},
        {"type": "text", "name": "b", "x": 40, "width": 40, "height": 4, "text": "b[N]", "visible": false}]}]})J");
    // The new fields survive a save and a load.
    const ReportLayout l = ReportLayout::fromJson(saved.toJson());
    ASSERT_EQ(l.masterChildren.size(), 1u);
    EXPECT_EQ(l.masterChildren[0].name, QStringLiteral("figlio"));
    ReportLayout copy = l;
    ASSERT_NE(copy.findItem(QStringLiteral("B")), nullptr);
    EXPECT_FALSE(copy.findItem(QStringLiteral("b"))->visible);
    EXPECT_TRUE(copy.findItem(QStringLiteral("a"))->inverse);
    EXPECT_TRUE(copy.findItem(QStringLiteral("a"))->font.underline);

    TableRowSource rows({QStringLiteral("N")});
    for (int i = 1; i <= 3; ++i)
        rows.appendRow({Variant(i)});
    ReportRenderer r(l);
    r.addSource(QStringLiteral("Righe"), rows);
    const ReportDocument plain = r.render();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].texts(), (QStringList{"<1>", "a1", "<2>", "a2", "<3>", "a3"}));
    // An inverse text sits on a black box and is drawn white.
    const auto& el = plain[0].elements();
    ASSERT_GE(el.size(), 3u);
    EXPECT_EQ(el[1].kind, ReportElement::Kind::Fill);
    EXPECT_EQ(el[2].color, QColor(Qt::white));
    EXPECT_TRUE(el[2].font.underline());

    r.setRowHook([](int row, ReportRowBands& b) {
        b.band(QStringLiteral("TESTA"))->visible = row != 1;
        b.item(QStringLiteral("a"))->visible = row != 2;
        b.item(QStringLiteral("b"))->visible = row == 2;
        EXPECT_EQ(b.band(QString()), nullptr);
    });
    const ReportDocument hooked = r.render();
    EXPECT_EQ(hooked[0].texts(), (QStringList{"<1>", "a1", "a2", "<3>", "b3"}));
    // The hidden master band takes no room: the second row's child follows the first's.
    double y2 = -1;
    for (const ReportElement& e : hooked[0].elements())
        if (e.kind == ReportElement::Kind::Text && e.text == u"a2")
            y2 = e.rect.top();
    EXPECT_DOUBLE_EQ(y2, 9);
}

} // namespace
