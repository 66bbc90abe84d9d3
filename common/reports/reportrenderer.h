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

namespace variz {

class IRowSource;

class ReportRenderer
{
public:
    explicit ReportRenderer(ReportLayout layout);

    const ReportLayout& layout() const { return m_layout; }
    ReportLayout& layout() { return m_layout; }
    // The source must outlive render(); a name the layout does not use is harmless.
    void addSource(const QString& name, const IRowSource& source);
    void setVariable(const QString& name, const Variant& value);

    // Raises Exception when the layout names a source that was not given, or for an
    // expression that cannot be evaluated.
    ReportDocument render() const;

private:
    ReportLayout m_layout;
    QMap<QString, const IRowSource*> m_sources;
    QMap<QString, Variant> m_variables;
};

} // namespace variz
