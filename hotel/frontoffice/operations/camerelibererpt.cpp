#include "hotel/frontoffice/operations/camerelibererpt.h"
#include "common/reports/reportrenderer.h"

namespace variz {

namespace {

constexpr double AltezzaRiga = 4.5;
constexpr double LarghezzaData = 18;
constexpr double LarghezzaGiorno = 6;

ReportItem testo(double x, double y, double w, double h, const QString& t, bool grassetto, ReportAlign align)
{
    return ReportText(x, y, w, h, t, align, 7, grassetto);
}

} // namespace

TrptCamereDisponibili::TrptCamereDisponibili()
    : TrptCamereDisponibili(13, {QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("D")}, false)
{
}

TrptCamereDisponibili::TrptCamereDisponibili(int maxGroups, const QStringList& sottoColonne, bool giornoSettimana)
    : m_maxGroups(maxGroups), m_sotto(sottoColonne), m_giornoSettimana(giornoSettimana)
{
    rpt.name = QStringLiteral("CamereDisponibili");
    rpt.masterSource = QStringLiteral("Camere");
    impagina();
}

void TrptCamereDisponibili::impagina()
{
    // Landscape: the list base laid its header out for portrait.
    rpt.pageWidth = 297;
    rpt.pageHeight = 210;
    const double w = BandWidth();
    auto& h = rpt.pageHeader.items;
    h[0].width = w;
    h[1].width = w / 2;
    h[2].x = w / 2;
    h[2].width = w / 2;
    h[3].width = w;
    rpt.title.items[0].width = w;

    m_inizioGruppi = LarghezzaData + (m_giornoSettimana ? LarghezzaGiorno : 0);
    m_larghezzaGruppo = (w - m_inizioGruppi) / m_maxGroups;
    // Two heading rows under the page header: the groups' headings, then their sub-columns.
    rpt.pageHeader.height = 16 + 2 * AltezzaRiga + 1;
    h.push_back(testo(0, 16 + AltezzaRiga, LarghezzaData, AltezzaRiga, QStringLiteral("Data"), true, ReportAlign::Left));
    rpt.master.height = AltezzaRiga;
    rpt.master.items = {testo(0, 0, LarghezzaData, AltezzaRiga, QStringLiteral("[Data]"), false, ReportAlign::Left)};
    if (m_giornoSettimana)
        rpt.master.items.push_back(
            testo(LarghezzaData, 0, LarghezzaGiorno, AltezzaRiga, QStringLiteral("[DataGiornoSettimana]"), false, ReportAlign::Left));
    h.push_back(ReportLine(0, 16 + 2 * AltezzaRiga + 0.5, w, 0));
}

void TrptCamereDisponibili::SetupGroup(int i, const QString& intestazione, const QString& prefisso, bool grassetto)
{
    if (i < 1 || i > m_maxGroups)
        return;
    m_gruppi << intestazione;
    const double x = m_inizioGruppi + (i - 1) * m_larghezzaGruppo;
    const double sub = m_larghezzaGruppo / m_sotto.size();
    auto& h = rpt.pageHeader.items;
    QString titolo = intestazione;
    h.push_back(testo(x, 16, m_larghezzaGruppo, AltezzaRiga, titolo.replace(u'[', u'(').replace(u']', u')'), grassetto,
                      ReportAlign::Center));   // lbl i
    h.push_back(ReportLine(x, 16, 0, 2 * AltezzaRiga));   // ln i
    rpt.master.items.push_back(ReportLine(x, 0, 0, AltezzaRiga));   // tln i
    for (int s = 0; s < m_sotto.size(); ++s) {
        const QString& c = m_sotto[s];
        if (m_senzaD && c == QLatin1String("D"))
            continue;
        // Numbers right-aligned, clear of the next group's separator.
        h.push_back(testo(x + s * sub, 16 + AltezzaRiga, sub - 1, AltezzaRiga, c, grassetto, ReportAlign::Right));
        rpt.master.items.push_back(testo(x + s * sub, 0, sub - 1, AltezzaRiga, QStringLiteral("[%1%2]").arg(prefisso, c),
                                         grassetto, ReportAlign::Right));
    }
}

void TrptCamereDisponibili::BindSources(ReportRenderer& renderer)
{
    TrptBaseElenchi::BindSources(renderer);
    renderer.addSource(QStringLiteral("Camere"), tb);
}

} // namespace variz
