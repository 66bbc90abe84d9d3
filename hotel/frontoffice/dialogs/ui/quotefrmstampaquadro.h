#pragma once
// TfrmStampaQuadro ("Stampa Quadro"): asks the period and prints the planning board's rooms and
// bars over it (TStampaQuadro). The board opens it with today to today + 30; leaving the start
// day moves the end day to 30 days later; a reversed period beeps and prints nothing.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/quotestampaquadro.h"
#include <functional>

class QDateEdit;
class QPushButton;

namespace variz {

class TfrmStampaQuadro : public TfrmBaseDialogs
{
public:
    TfrmStampaQuadro(QWidget* owner, TStampaQuadro quadro, QString nomeHotel);

    QDateEdit* txtDal = nullptr;
    QDateEdit* txtAl = nullptr;
    QPushButton* btnStampa = nullptr;

    // Where the pages go: the default printer unless the caller says otherwise (a preview).
    std::function<void(const ReportDocument&)> Uscita;

    void btnStampaClick();

private:
    TStampaQuadro m_quadro;
    QString m_nomeHotel;
};

} // namespace variz
