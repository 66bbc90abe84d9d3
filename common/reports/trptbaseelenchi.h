#pragma once
// TrptBaseElenchi: the base of the list reports. Its page header shows the company's
// business name (lblHotel), "Stampato il " with the print date and time on the left and
// "Pagina " with the page number on the right; its title band shows the report's title.
// The width of the bands is the page's between the margins.
#include "common/reports/trptbase.h"

namespace variz {

class TrptBaseElenchi : public TrptBase
{
public:
    TrptBaseElenchi();

    void setTitolo(const QString& titolo) { m_titolo = titolo; }
    const QString& titolo() const { return m_titolo; }
    QString DocumentName() const override { return m_titolo; }

    // The width available to the bands, in mm.
    double BandWidth() const { return rpt.pageWidth - rpt.marginLeft - rpt.marginRight; }

protected:
    void BindSources(ReportRenderer& renderer) override;

private:
    QString m_titolo;
};

} // namespace variz
