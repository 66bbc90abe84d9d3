#pragma once
// TfrmQuadroFiltraPeriodo: the period dialog ("Seleziona Periodo"): start day, end day and
// the days between them kept in step; on closing, dates that are not valid or reversed fall
// back to today (TFiltroPeriodo).
#include "common/core/datetime.h"
#include "common/ui/tfrmbasedialogs.h"

class QLineEdit;
class QPushButton;

namespace variz {

class TfrmQuadroFiltraPeriodo : public TfrmBaseDialogs
{
public:
    explicit TfrmQuadroFiltraPeriodo(QWidget* owner = nullptr);

    void ImpostaPeriodo(TDateTime dal, TDateTime al);
    TDateTime Dal() const { return m_dal; }
    TDateTime Al() const { return m_al; }
    void done(int result) override;

    QLineEdit* txtDal = nullptr;
    QLineEdit* txtAl = nullptr;
    QLineEdit* txtGiorni = nullptr;
    QPushButton* btnApplicaPeriodo = nullptr;

private:
    void refreshDayBetween();
    void refreshEndDate();

    TDateTime m_dal = 0, m_al = 0;
};

} // namespace variz
