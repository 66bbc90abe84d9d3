#include "hotel/frontoffice/dialogs/ui/quotefrmstampaquadro.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/reports/reportoutput.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace variz {

TfrmStampaQuadro::TfrmStampaQuadro(QWidget* owner, TStampaQuadro quadro, QString nomeHotel)
    : TfrmBaseDialogs(owner), m_quadro(std::move(quadro)), m_nomeHotel(std::move(nomeHotel))
{
    setWindowTitle(QStringLiteral("Stampa Quadro"));
    const QDate oggi = ProgramClock::now().date();
    txtDal = new QDateEdit(oggi);
    txtAl = new QDateEdit(oggi.addDays(30));
    for (QDateEdit* e : {txtDal, txtAl}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    btnStampa = new QPushButton(QStringLiteral("Stampa"));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Dal")), 0, 0);
    l->addWidget(txtDal, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Al")), 1, 0);
    l->addWidget(txtAl, 1, 1);
    l->addWidget(btnStampa, 2, 0, 1, 2);
    Uscita = [](const ReportDocument& pagine) {
        PrintReportToPrinter(pagine, QString(), QStringLiteral("Stampa Quadro"));
    };
    connect(txtDal, &QDateEdit::editingFinished, this,
            [this] { txtAl->setDate(txtDal->date().addDays(30)); });
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaQuadro::btnStampaClick);
}

void TfrmStampaQuadro::btnStampaClick()
{
    if (txtDal->date() > txtAl->date()) {
        if (Beep)
            Beep();
        txtDal->setFocus();
        return;
    }
    try {
        Uscita(m_quadro.Stampa(ToDateTime(txtDal->date()), ToDateTime(txtAl->date()), m_nomeHotel));
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
    }
}

} // namespace variz
