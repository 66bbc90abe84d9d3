#include "common/reports/trptbaseelenchi.h"
#include "common/reports/reportprogramsettings.h"
#include "common/reports/reportrenderer.h"

namespace variz {

namespace {

// A literal text in a label: brackets would read as expressions.
QString Literal(QString text)
{
    return text.replace(u'[', u'(').replace(u']', u')');
}

} // namespace

TrptBaseElenchi::TrptBaseElenchi()
{
    const double w = BandWidth();
    const auto settings = ReportProgramSettings();
    const QString hotel = settings.ragioneSociale ? Literal(*settings.ragioneSociale) : QString();
    rpt.pageHeader.height = 16;
    rpt.pageHeader.items = {
        ReportText(0, 0, w, 6, hotel, ReportAlign::Left, 12, true), // lblHotel
        ReportText(0, 8, w / 2, 5, QStringLiteral("Stampato il [Date] [Time]"), ReportAlign::Left, 8, false),
        ReportText(w / 2, 8, w / 2, 5, QStringLiteral("Pagina [Page]"), ReportAlign::Right, 8, false),
    };
    ReportItem rule;
    rule.kind = ReportItemKind::Line;
    rule.y = 14;
    rule.width = w;
    rpt.pageHeader.items.push_back(rule);
    rpt.title.height = 10;
    rpt.title.items = {ReportText(0, 1, w, 7, QStringLiteral("[Titolo]"), ReportAlign::Center, 12, true)};
}

void TrptBaseElenchi::BindSources(ReportRenderer& renderer)
{
    renderer.setVariable(QStringLiteral("Titolo"), Variant(m_titolo));
}

} // namespace variz
