#pragma once
// ReportRenderer: lays a ReportLayout out over its row sources into pages (the page store
// that the outputs and the preview read). Bands print in this order: the page header at
// the top of each page (not on the first when the layout says so), the title on the first
// page, for every master row the headers of the groups that start there, the master band,
// the detail rows, the footers of the groups that end there; then the summary on the last
// page; the page footer at the bottom of each page. A band that does not fit above the
// footer moves to a new page. [TotalPages] is known from a first pass.
//
//   ReportRenderer r(ReportLayout::fromJson(bytes));
//   r.addSource(QStringLiteral("Righe"), rows);           // the layout's masterSource
//   r.setVariable(QStringLiteral("Titolo"), Variant(QStringLiteral("Elenco")));
//   SaveReportPdf(r.render(), QStringLiteral("/tmp/elenco.pdf"), QStringLiteral("Elenco"));
#include "common/core/variant.h"
#include "common/reports/reportlayout.h"
#include "common/reports/reportpage.h"
#include <QMap>
#include <QString>
#include <functional>

namespace variz {

class IRowSource;

// The bands of one master row: copies of the layout's master band and its children, which
// a row hook may change for that row alone (hide a band or an item, resize, restyle).
struct ReportRowBands
{
    ReportBand master;
    std::vector<ReportBand> children;
    // The band of that name (the master's or a child's); null when none.
    ReportBand* band(const QString& name);
    // The first item of that name in any of them; null when none.
    ReportItem* item(const QString& name);
};

class ReportRenderer
{
public:
    explicit ReportRenderer(ReportLayout layout);

    const ReportLayout& layout() const { return m_layout; }
    ReportLayout& layout() { return m_layout; }
    // The source must outlive render(); a name the layout does not use is harmless.
    void addSource(const QString& name, const IRowSource& source);
    void setVariable(const QString& name, const Variant& value);
    // Called before each master row (0-based) is printed, in every rendering pass; it must
    // decide from the row alone. Bands and items left invisible are not printed.
    using RowHook = std::function<void(int row, ReportRowBands& bands)>;
    void setRowHook(RowHook hook) { m_rowHook = std::move(hook); }

    // Raises Exception when the layout names a source that was not given, or for an
    // expression that cannot be evaluated.
    ReportDocument render() const;

private:
    ReportLayout m_layout;
    QMap<QString, const IRowSource*> m_sources;
    QMap<QString, Variant> m_variables;
    RowHook m_rowHook;
};

} // namespace variz
