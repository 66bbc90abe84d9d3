#pragma once
// TrptCamereDisponibili: the free-room table of a period, landscape: a date column, then one
// column group per room type, each with its sub-columns (P booked, A held by allotments, D
// free; the second form adds R requested and a week-day column). Groups are enabled one by
// one (SetupGroup); a group past the form's last is not printed. The rows are the report's
// own table tb, one per day.
#include "common/reports/rowsource.h"
#include "common/reports/trptbaseelenchi.h"
#include <QStringList>

namespace variz {

class TrptCamereDisponibili : public TrptBaseElenchi
{
public:
    TrptCamereDisponibili();

    // Enables group i (from 1) with its heading and the fields prefisso + each sub-column;
    // nothing when i is past the last group.
    void SetupGroup(int i, const QString& intestazione, const QString& prefisso, bool grassetto);
    // The D column of the groups set up after it is not printed (the allotment situation).
    void setSenzaDisponibili(bool senza) { m_senzaD = senza; }

    int MaxGroups() const { return m_maxGroups; }
    const QStringList& SottoColonne() const { return m_sotto; }
    // The headings of the groups set up, in order.
    const QStringList& Gruppi() const { return m_gruppi; }

    TableRowSource tb;

protected:
    // The second form: its groups, sub-columns and the week-day column.
    TrptCamereDisponibili(int maxGroups, const QStringList& sottoColonne, bool giornoSettimana);
    void BindSources(ReportRenderer& renderer) override;

private:
    void impagina();

    int m_maxGroups;
    QStringList m_sotto;
    bool m_giornoSettimana;
    bool m_senzaD = false;
    double m_larghezzaGruppo = 0;
    double m_inizioGruppi = 0;
    QStringList m_gruppi;
};

} // namespace variz
