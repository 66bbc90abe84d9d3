#include "common/reports/trptstampalog.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/rowsource.h"

namespace variz {

// The lines as rows of one field; reading a row moves Fline past it.
class TrptStampaLog::Lines : public IRowSource
{
public:
    explicit Lines(TrptStampaLog& owner) : m_owner(owner) {}
    QStringList fieldNames() const override { return {QStringLiteral("LINEA")}; }
    int rowCount() const override { return m_owner.list ? int(m_owner.list->size()) : 0; }
    Variant value(int row, const QString& field) const override
    {
        if (row < 0 || row >= rowCount() || field.compare(QStringLiteral("LINEA"), Qt::CaseInsensitive) != 0)
            return {};
        m_owner.Fline = std::max(m_owner.Fline, row + 1);
        return Variant(m_owner.list->at(row));
    }

private:
    TrptStampaLog& m_owner;
};

TrptStampaLog::TrptStampaLog() : m_lines(std::make_shared<Lines>(*this))
{
    rpt.name = QStringLiteral("StampaLog");
    rpt.masterSource = QStringLiteral("Log");
    ReportItem lbl;
    lbl.width = BandWidth();
    lbl.height = 4.5;
    lbl.text = QStringLiteral("[LINEA]");
    lbl.wrap = true;
    lbl.font.size = 9;
    rpt.master = {4.5, {lbl}};
}

void TrptStampaLog::BindSources(ReportRenderer& renderer)
{
    TrptBaseElenchi::BindSources(renderer);
    Fline = 0;
    renderer.addSource(QStringLiteral("Log"), *m_lines);
}

} // namespace variz
