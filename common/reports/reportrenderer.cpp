#include "common/reports/reportrenderer.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/reports/reportexpression.h"
#include "common/reports/rowsource.h"
#include "common/reports/reportsymbols.h"
#include <numeric>

namespace variz {

namespace {

int AlignFlags(ReportAlign a)
{
    switch (a) {
    case ReportAlign::Center:
        return Qt::AlignHCenter;
    case ReportAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

std::vector<int> Range(int first, int last)
{
    std::vector<int> rows(size_t(std::max(0, last - first + 1)));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// One rendering pass.
class Pass
{
public:
    Pass(const ReportLayout& layout, ReportContext context, const ReportRenderer::RowHook& hook)
        : L(layout), ctx(std::move(context)), rowHook(hook)
    {
    }

    ReportDocument run()
    {
        const IRowSource* master = ctx.sources.value(L.masterSource.toUpper());
        const int n = master ? master->rowCount() : 0;
        const QString masterKey = L.masterSource.toUpper();
        ctx.bandSource = masterKey;
        ctx.currentRows[masterKey] = n > 0 ? 0 : -1;
        allRows = ReportScope{master, Range(0, n - 1)};
        ctx.scope = allRows;

        startPage();
        emitBand(L.title);

        const int levels = int(L.groups.size());
        std::vector<int> groupStart(size_t(levels), 0);
        for (int i = 0; i < n; ++i) {
            const int first = i == 0 ? 0 : firstChangedLevel(*master, i - 1, i);
            for (int k = levels - 1; i > 0 && k >= first; --k) {
                ctx.currentRows[masterKey] = i - 1;
                emitScoped(L.groups[size_t(k)].footer, ReportScope{master, Range(groupStart[size_t(k)], i - 1)});
            }
            ctx.currentRows[masterKey] = i;
            for (int k = first; k < levels; ++k) {
                groupStart[size_t(k)] = i;
                emitScoped(L.groups[size_t(k)].header, ReportScope{master, Range(i, groupEnd(*master, k, i, n))});
            }
            if (rowHook || !L.masterChildren.empty()) {
                ReportRowBands bands{L.master, L.masterChildren};
                if (rowHook)
                    rowHook(i, bands);
                emitScoped(bands.master, allRows);
                for (const ReportBand& child : bands.children)
                    emitScoped(child, allRows);
            } else {
                emitScoped(L.master, allRows);
            }
            if (L.detail)
                emitDetail(*master, i);
        }
        ctx.currentRows[masterKey] = n - 1;
        for (int k = levels - 1; n > 0 && k >= 0; --k)
            emitScoped(L.groups[size_t(k)].footer, ReportScope{master, Range(groupStart[size_t(k)], n - 1)});
        emitScoped(L.summary, allRows);
        finishPage(true);
        return std::move(pages);
    }

private:
    bool sameUpTo(const IRowSource& src, int level, int a, int b) const
    {
        for (int k = 0; k <= level; ++k)
            if (src.value(a, L.groups[size_t(k)].field) != src.value(b, L.groups[size_t(k)].field))
                return false;
        return true;
    }

    int firstChangedLevel(const IRowSource& src, int a, int b) const
    {
        const int levels = int(L.groups.size());
        for (int k = 0; k < levels; ++k)
            if (!sameUpTo(src, k, a, b))
                return k;
        return levels;
    }

    int groupEnd(const IRowSource& src, int level, int start, int n) const
    {
        int r = start;
        while (r + 1 < n && sameUpTo(src, level, start, r + 1))
            ++r;
        return r;
    }

    void emitDetail(const IRowSource& master, int i)
    {
        const ReportDetail& d = *L.detail;
        const QString key = d.source.toUpper();
        const IRowSource* detail = ctx.sources.value(key);
        ReportScope scope{detail, {}};
        for (int j = 0; j < detail->rowCount(); ++j) {
            bool match = true;
            for (int f = 0; f < d.masterFields.size() && match; ++f)
                match = detail->value(j, d.detailFields[f]).toString() == master.value(i, d.masterFields[f]).toString();
            if (match)
                scope.rows.push_back(j);
        }
        const QString saved = ctx.bandSource;
        ctx.bandSource = key;
        ctx.currentRows[key] = scope.rows.empty() ? -1 : scope.rows.front();
        emitScoped(d.header, scope);
        for (int j : scope.rows) {
            ctx.currentRows[key] = j;
            emitScoped(d.band, scope);
        }
        emitScoped(d.footer, scope);
        ctx.bandSource = saved;
    }

    void emitScoped(const ReportBand& band, ReportScope scope)
    {
        std::swap(ctx.scope, scope);
        emitBand(band);
        std::swap(ctx.scope, scope);
    }

    // The band's elements placed from its top at 0, and its height (grown by wrapped texts).
    std::vector<ReportElement> layoutBand(const ReportBand& band, double& height) const
    {
        std::vector<ReportElement> out;
        height = band.height;
        for (const ReportItem& it : band.items) {
            if (!it.visible)
                continue;
            const QRectF rect(it.x, it.y, it.width, it.height);
            switch (it.kind) {
            case ReportItemKind::Text: {
                ReportElement e;
                e.kind = ReportElement::Kind::Text;
                e.text = ExpandReportText(it.text, it.format, ctx);
                e.font = TextFont(it.font.family, it.font.size, it.font.bold, it.font.italic);
                e.font.setUnderline(it.font.underline);
                e.flags = AlignFlags(it.align) | Qt::AlignTop | (it.wrap ? Qt::TextWordWrap : 0);
                e.rect = rect;
                if (it.wrap)
                    e.rect.setHeight(std::max(it.height, TextHeightMm(e.font, it.width, e.flags, e.text)));
                height = std::max(height, e.rect.bottom());
                if (it.inverse) {
                    ReportElement box;
                    box.kind = ReportElement::Kind::Fill;
                    box.rect = e.rect;
                    out.push_back(std::move(box));
                    e.color = Qt::white;
                }
                out.push_back(std::move(e));
                break;
            }
            case ReportItemKind::Picture: {
                QByteArray bytes = it.picture;
                if (bytes.isEmpty() && !it.text.isEmpty())
                    bytes = EvaluateReportExpression(it.text.mid(1, it.text.size() - 2), ctx).toBytes();
                AddPicture(out, rect, bytes);
                break;
            }
            case ReportItemKind::Barcode:
                AddCode128(out, rect, ExpandReportText(it.text, it.format, ctx));
                break;
            case ReportItemKind::QrCode:
                AddQrCode(out, rect, ExpandReportText(it.text, it.format, ctx));
                break;
            case ReportItemKind::Line:
            case ReportItemKind::Frame: {
                ReportElement e;
                e.kind = it.kind == ReportItemKind::Line ? ReportElement::Kind::Line : ReportElement::Kind::Frame;
                e.rect = rect;
                e.lineWidth = it.lineWidth;
                out.push_back(std::move(e));
                break;
            }
            }
        }
        return out;
    }

    void place(std::vector<ReportElement> elements, double top)
    {
        for (ReportElement& e : elements) {
            e.rect.translate(L.marginLeft, top);
            pages.back().add(std::move(e));
        }
    }

    double bodyLimit() const { return L.pageHeight - L.marginBottom - L.pageFooter.height; }

    void emitBand(const ReportBand& band)
    {
        if (band.isEmpty() || !band.visible)
            return;
        double h = 0;
        auto elements = layoutBand(band, h);
        if (!bodyEmpty && y + h > bodyLimit() + 1e-6) {
            finishPage(false);
            startPage();
            elements = layoutBand(band, h); // the page number may have changed
        }
        place(std::move(elements), y);
        y += h;
        bodyEmpty = false;
    }

    // Page header and footer see the whole report as their scope.
    void emitPageBand(const ReportBand& band, double top)
    {
        ReportScope scope = allRows;
        std::swap(ctx.scope, scope);
        double h = 0;
        auto elements = layoutBand(band, h);
        std::swap(ctx.scope, scope);
        place(std::move(elements), top);
        y = std::max(y, top + h);
    }

    void startPage()
    {
        pages.emplace_back(QSizeF(L.pageWidth, L.pageHeight));
        ctx.page = int(pages.size());
        y = L.marginTop;
        if (!L.pageHeader.isEmpty() && (ctx.page > 1 || L.headerOnFirstPage))
            emitPageBand(L.pageHeader, y);
        bodyEmpty = true;
    }

    void finishPage(bool last)
    {
        if (!L.pageFooter.isEmpty() && (!last || L.footerOnLastPage))
            emitPageBand(L.pageFooter, bodyLimit());
    }

    const ReportLayout& L;
    ReportContext ctx;
    const ReportRenderer::RowHook& rowHook;
    ReportScope allRows;
    ReportDocument pages;
    double y = 0;
    bool bodyEmpty = true;
};

} // namespace

ReportBand* ReportRowBands::band(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    if (master.name.compare(name, Qt::CaseInsensitive) == 0)
        return &master;
    for (ReportBand& c : children)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

ReportItem* ReportRowBands::item(const QString& name)
{
    if (ReportItem* it = master.item(name))
        return it;
    for (ReportBand& c : children)
        if (ReportItem* it = c.item(name))
            return it;
    return nullptr;
}

ReportRenderer::ReportRenderer(ReportLayout layout) : m_layout(std::move(layout)) {}

void ReportRenderer::addSource(const QString& name, const IRowSource& source)
{
    m_sources.insert(name.toUpper(), &source);
}

void ReportRenderer::setVariable(const QString& name, const Variant& value)
{
    m_variables.insert(name.toUpper(), value);
}

ReportDocument ReportRenderer::render() const
{
    auto missing = [&](const QString& name) {
        if (!name.isEmpty() && !m_sources.contains(name.toUpper()))
            throw Exception(QStringLiteral("Sorgente dati \"%1\" non assegnata al report").arg(name));
    };
    missing(m_layout.masterSource);
    if (m_layout.detail)
        missing(m_layout.detail->source);

    ReportContext ctx;
    ctx.sources = m_sources;
    ctx.variables = m_variables;
    ctx.printed = Now();
    const int total = int(Pass(m_layout, ctx, m_rowHook).run().size());
    ctx.totalPages = total;
    return Pass(m_layout, ctx, m_rowHook).run();
}

} // namespace variz
