#include "hotel/frontoffice/dialogs/ui/tfrmquadrofiltraperiodo.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "hotel/frontoffice/dialogs/availdisponibilitacamere.h"
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

namespace {

QString testo(TDateTime d)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d, TFormatSettings::Italian());
}

bool leggi(const QLineEdit* e, TDateTime& d)
{
    return TryStrToDate(e->text().trimmed(), d, TFormatSettings::Italian());
}

} // namespace

TfrmQuadroFiltraPeriodo::TfrmQuadroFiltraPeriodo(QWidget* owner) : TfrmBaseDialogs(owner)
{
    setObjectName(QStringLiteral("frmQuadroFiltraPeriodo"));
    setWindowTitle(QStringLiteral("Seleziona Periodo"));
    txtDal = new QLineEdit;
    txtAl = new QLineEdit;
    txtGiorni = new QLineEdit;
    txtGiorni->setMaxLength(3);
    SoloCifre(txtGiorni);
    btnApplicaPeriodo = new QPushButton(QStringLiteral("Applica Periodo"));
    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("Dal"), txtDal);
    campi->addRow(QStringLiteral("Al"), txtAl);
    campi->addRow(QStringLiteral("Giorni"), txtGiorni);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(btnApplicaPeriodo);
    connect(txtDal, &QLineEdit::editingFinished, this, [this] { refreshDayBetween(); });
    connect(txtAl, &QLineEdit::editingFinished, this, [this] { refreshDayBetween(); });
    connect(txtGiorni, &QLineEdit::editingFinished, this, [this] { refreshEndDate(); });
    connect(btnApplicaPeriodo, &QPushButton::clicked, this, &QDialog::accept);
    const TDateTime oggi = Date();
    ImpostaPeriodo(oggi, oggi);
}

void TfrmQuadroFiltraPeriodo::ImpostaPeriodo(TDateTime dal, TDateTime al)
{
    m_dal = dal;
    m_al = al;
    txtDal->setText(testo(dal));
    txtAl->setText(testo(al));
    refreshDayBetween();
}

void TfrmQuadroFiltraPeriodo::refreshDayBetween()
{
    TDateTime d = 0, a = 0;
    if (leggi(txtDal, d) && leggi(txtAl, a))
        txtGiorni->setText(QString::number(TFiltroPeriodo::GiorniTra(d, a)));
}

void TfrmQuadroFiltraPeriodo::refreshEndDate()
{
    TDateTime d = 0;
    if (leggi(txtDal, d))
        txtAl->setText(testo(TFiltroPeriodo::FineDaGiorni(d, txtGiorni->text().toInt())));
}

void TfrmQuadroFiltraPeriodo::done(int result)
{
    if (!TFiltroPeriodo::Valida(txtDal->text(), txtAl->text(), m_dal, m_al))
        ImpostaPeriodo(m_dal, m_al);
    TfrmBaseDialogs::done(result);
}

} // namespace variz
