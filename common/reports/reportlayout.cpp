#include "common/reports/reportlayout.h"
#include "common/core/errors.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace variz {

namespace {

const QString FormatName = QStringLiteral("variz-report");

[[noreturn]] void invalid(const QString& why)
{
    throw Exception(QStringLiteral("Layout di report non valido: ") + why);
}

const char* const KindNames[] = {"text", "picture", "barcode", "qrcode", "line", "frame"};
const char* const AlignNames[] = {"left", "center", "right"};

template <typename E, size_t N>
E enumOf(const QJsonValue& v, const char* const (&names)[N], E def)
{
    if (v.isUndefined())
        return def;
    for (size_t i = 0; i < N; ++i)
        if (v.toString() == QLatin1String(names[i]))
            return E(i);
    invalid(QStringLiteral("valore \"%1\" sconosciuto").arg(v.toString()));
}

ReportFont fontOf(const QJsonObject& o)
{
    ReportFont f;
    f.family = o.value(QStringLiteral("family")).toString(f.family);
    f.size = o.value(QStringLiteral("size")).toDouble(f.size);
    f.bold = o.value(QStringLiteral("bold")).toBool(false);
    f.italic = o.value(QStringLiteral("italic")).toBool(false);
    f.underline = o.value(QStringLiteral("underline")).toBool(false);
    return f;
}

QJsonObject fontJson(const ReportFont& f)
{
    QJsonObject o{{QStringLiteral("family"), f.family}, {QStringLiteral("size"), f.size}};
    if (f.bold)
        o.insert(QStringLiteral("bold"), true);
    if (f.italic)
        o.insert(QStringLiteral("italic"), true);
    if (f.underline)
        o.insert(QStringLiteral("underline"), true);
    return o;
}

ReportItem itemOf(const QJsonObject& o)
{
    ReportItem it;
    it.kind = enumOf(o.value(QStringLiteral("type")), KindNames, ReportItemKind::Text);
    it.name = o.value(QStringLiteral("name")).toString();
    it.visible = o.value(QStringLiteral("visible")).toBool(true);
    it.inverse = o.value(QStringLiteral("inverse")).toBool(false);
    it.x = o.value(QStringLiteral("x")).toDouble();
    it.y = o.value(QStringLiteral("y")).toDouble();
    it.width = o.value(QStringLiteral("width")).toDouble();
    it.height = o.value(QStringLiteral("height")).toDouble();
    it.text = o.value(QStringLiteral("text")).toString();
    it.format = o.value(QStringLiteral("format")).toString();
    it.align = enumOf(o.value(QStringLiteral("align")), AlignNames, ReportAlign::Left);
    it.wrap = o.value(QStringLiteral("wrap")).toBool(false);
    if (o.contains(QStringLiteral("font")))
        it.font = fontOf(o.value(QStringLiteral("font")).toObject());
    it.picture = QByteArray::fromBase64(o.value(QStringLiteral("picture")).toString().toLatin1());
    it.lineWidth = o.value(QStringLiteral("lineWidth")).toDouble(it.lineWidth);
    if (it.width < 0 || it.height < 0)
        invalid(QStringLiteral("dimensioni negative"));
    return it;
}

QJsonObject itemJson(const ReportItem& it)
{
    QJsonObject o{{QStringLiteral("type"), QLatin1String(KindNames[int(it.kind)])},
                  {QStringLiteral("x"), it.x},
                  {QStringLiteral("y"), it.y},
                  {QStringLiteral("width"), it.width},
                  {QStringLiteral("height"), it.height}};
    if (!it.name.isEmpty())
        o.insert(QStringLiteral("name"), it.name);
    if (!it.visible)
        o.insert(QStringLiteral("visible"), false);
    if (it.inverse)
        o.insert(QStringLiteral("inverse"), true);
    if (!it.text.isEmpty())
        o.insert(QStringLiteral("text"), it.text);
    if (!it.format.isEmpty())
        o.insert(QStringLiteral("format"), it.format);
    if (it.align != ReportAlign::Left)
        o.insert(QStringLiteral("align"), QLatin1String(AlignNames[int(it.align)]));
    if (it.wrap)
        o.insert(QStringLiteral("wrap"), true);
    if (it.kind == ReportItemKind::Text)
        o.insert(QStringLiteral("font"), fontJson(it.font));
    if (!it.picture.isEmpty())
        o.insert(QStringLiteral("picture"), QString::fromLatin1(it.picture.toBase64()));
    if (it.kind == ReportItemKind::Line || it.kind == ReportItemKind::Frame)
        o.insert(QStringLiteral("lineWidth"), it.lineWidth);
    return o;
}

ReportBand bandOf(const QJsonValue& v)
{
    ReportBand b;
    const QJsonObject o = v.toObject();
    b.name = o.value(QStringLiteral("name")).toString();
    b.height = o.value(QStringLiteral("height")).toDouble();
    b.visible = o.value(QStringLiteral("visible")).toBool(true);
    for (const QJsonValue& i : o.value(QStringLiteral("items")).toArray())
        b.items.push_back(itemOf(i.toObject()));
    return b;
}

QJsonObject bandJson(const ReportBand& b)
{
    QJsonArray items;
    for (const ReportItem& it : b.items)
        items.append(itemJson(it));
    QJsonObject o{{QStringLiteral("height"), b.height}, {QStringLiteral("items"), items}};
    if (!b.name.isEmpty())
        o.insert(QStringLiteral("name"), b.name);
    if (!b.visible)
        o.insert(QStringLiteral("visible"), false);
    return o;
}

void putBand(QJsonObject& o, const QString& key, const ReportBand& b)
{
    if (!b.isEmpty())
        o.insert(key, bandJson(b));
}

QStringList listOf(const QJsonValue& v)
{
    QStringList l;
    for (const QJsonValue& s : v.toArray())
        l << s.toString();
    return l;
}

} // namespace

ReportItem* ReportBand::item(const QString& itemName)
{
    for (ReportItem& it : items)
        if (!it.name.isEmpty() && it.name.compare(itemName, Qt::CaseInsensitive) == 0)
            return &it;
    return nullptr;
}

ReportItem* ReportLayout::findItem(const QString& itemName)
{
    std::vector<ReportBand*> bands = {&title, &pageHeader, &pageFooter, &summary, &master};
    for (ReportGroup& g : groups) {
        bands.push_back(&g.header);
        bands.push_back(&g.footer);
    }
    for (ReportBand& c : masterChildren)
        bands.push_back(&c);
    if (detail) {
        bands.push_back(&detail->header);
        bands.push_back(&detail->band);
        bands.push_back(&detail->footer);
    }
    for (ReportBand* b : bands)
        if (ReportItem* it = b->item(itemName))
            return it;
    return nullptr;
}

ReportLayout ReportLayout::fromJson(const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (doc.isNull())
        invalid(err.errorString());
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("format")).toString() != FormatName)
        invalid(QStringLiteral("formato sconosciuto"));
    const int version = o.value(QStringLiteral("version")).toInt(0);
    if (version < 1 || version > CurrentVersion)
        invalid(QStringLiteral("versione %1 non supportata").arg(version));

    ReportLayout l;
    l.name = o.value(QStringLiteral("name")).toString();
    const QJsonObject page = o.value(QStringLiteral("page")).toObject();
    l.pageWidth = page.value(QStringLiteral("width")).toDouble(l.pageWidth);
    l.pageHeight = page.value(QStringLiteral("height")).toDouble(l.pageHeight);
    const QJsonObject m = page.value(QStringLiteral("margins")).toObject();
    l.marginLeft = m.value(QStringLiteral("left")).toDouble(l.marginLeft);
    l.marginTop = m.value(QStringLiteral("top")).toDouble(l.marginTop);
    l.marginRight = m.value(QStringLiteral("right")).toDouble(l.marginRight);
    l.marginBottom = m.value(QStringLiteral("bottom")).toDouble(l.marginBottom);
    l.fixedMargins = page.value(QStringLiteral("fixedMargins")).toBool(false);
    l.headerOnFirstPage = page.value(QStringLiteral("headerOnFirstPage")).toBool(true);
    l.footerOnLastPage = page.value(QStringLiteral("footerOnLastPage")).toBool(true);
    if (l.pageWidth <= 0 || l.pageHeight <= 0
        || l.marginTop + l.marginBottom >= l.pageHeight || l.marginLeft + l.marginRight >= l.pageWidth)
        invalid(QStringLiteral("pagina o margini errati"));

    l.title = bandOf(o.value(QStringLiteral("title")));
    l.pageHeader = bandOf(o.value(QStringLiteral("pageHeader")));
    l.pageFooter = bandOf(o.value(QStringLiteral("pageFooter")));
    l.summary = bandOf(o.value(QStringLiteral("summary")));
    l.masterSource = o.value(QStringLiteral("masterSource")).toString();
    for (const QJsonValue& g : o.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject go = g.toObject();
        ReportGroup group;
        group.field = go.value(QStringLiteral("field")).toString();
        if (group.field.isEmpty())
            invalid(QStringLiteral("gruppo senza campo"));
        group.header = bandOf(go.value(QStringLiteral("header")));
        group.footer = bandOf(go.value(QStringLiteral("footer")));
        l.groups.push_back(group);
    }
    l.master = bandOf(o.value(QStringLiteral("master")));
    for (const QJsonValue& c : o.value(QStringLiteral("masterChildren")).toArray())
        l.masterChildren.push_back(bandOf(c));
    if (o.contains(QStringLiteral("detail"))) {
        const QJsonObject d = o.value(QStringLiteral("detail")).toObject();
        ReportDetail detail;
        detail.source = d.value(QStringLiteral("source")).toString();
        detail.masterFields = listOf(d.value(QStringLiteral("masterFields")));
        detail.detailFields = listOf(d.value(QStringLiteral("detailFields")));
        if (detail.source.isEmpty() || detail.masterFields.size() != detail.detailFields.size())
            invalid(QStringLiteral("dettaglio senza sorgente o con legami errati"));
        detail.header = bandOf(d.value(QStringLiteral("header")));
        detail.band = bandOf(d.value(QStringLiteral("band")));
        detail.footer = bandOf(d.value(QStringLiteral("footer")));
        l.detail = detail;
    }
    return l;
}

QByteArray ReportLayout::toJson() const
{
    QJsonObject o{{QStringLiteral("format"), FormatName}, {QStringLiteral("version"), CurrentVersion}};
    if (!name.isEmpty())
        o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("page"),
             QJsonObject{{QStringLiteral("width"), pageWidth},
                         {QStringLiteral("height"), pageHeight},
                         {QStringLiteral("margins"), QJsonObject{{QStringLiteral("left"), marginLeft},
                                                                 {QStringLiteral("top"), marginTop},
                                                                 {QStringLiteral("right"), marginRight},
                                                                 {QStringLiteral("bottom"), marginBottom}}},
                         {QStringLiteral("fixedMargins"), fixedMargins},
                         {QStringLiteral("headerOnFirstPage"), headerOnFirstPage},
                         {QStringLiteral("footerOnLastPage"), footerOnLastPage}});
    putBand(o, QStringLiteral("title"), title);
    putBand(o, QStringLiteral("pageHeader"), pageHeader);
    putBand(o, QStringLiteral("pageFooter"), pageFooter);
    putBand(o, QStringLiteral("summary"), summary);
    if (!masterSource.isEmpty())
        o.insert(QStringLiteral("masterSource"), masterSource);
    if (!groups.empty()) {
        QJsonArray ga;
        for (const ReportGroup& g : groups) {
            QJsonObject go{{QStringLiteral("field"), g.field}};
            putBand(go, QStringLiteral("header"), g.header);
            putBand(go, QStringLiteral("footer"), g.footer);
            ga.append(go);
        }
        o.insert(QStringLiteral("groups"), ga);
    }
    putBand(o, QStringLiteral("master"), master);
    if (!masterChildren.empty()) {
        QJsonArray ca;
        for (const ReportBand& c : masterChildren)
            ca.append(bandJson(c));
        o.insert(QStringLiteral("masterChildren"), ca);
    }
    if (detail) {
        QJsonObject d{{QStringLiteral("source"), detail->source},
                      {QStringLiteral("masterFields"), QJsonArray::fromStringList(detail->masterFields)},
                      {QStringLiteral("detailFields"), QJsonArray::fromStringList(detail->detailFields)}};
        putBand(d, QStringLiteral("header"), detail->header);
        putBand(d, QStringLiteral("band"), detail->band);
        putBand(d, QStringLiteral("footer"), detail->footer);
        o.insert(QStringLiteral("detail"), d);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

ReportItem ReportText(double x, double y, double width, double height, const QString& text, ReportAlign align,
                      double points, bool bold)
{
    ReportItem it;
    it.x = x;
    it.y = y;
    it.width = width;
    it.height = height;
    it.text = text;
    it.align = align;
    it.font.size = points;
    it.font.bold = bold;
    return it;
}

ReportItem ReportLine(double x, double y, double width, double height)
{
    ReportItem it;
    it.kind = ReportItemKind::Line;
    it.x = x;
    it.y = y;
    it.width = width;
    it.height = height;
    return it;
}

} // namespace variz
