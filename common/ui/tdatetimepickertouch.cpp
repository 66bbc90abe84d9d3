#include "common/ui/tdatetimepickertouch.h"
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace variz {

namespace {

// A column of two-digit numbers.
class DueCifre : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;

protected:
    QString textFromValue(int value) const override { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }
};

QSpinBox* Colonna(QWidget* parent, int massimo)
{
    auto* spin = new DueCifre(parent);
    spin->setRange(0, massimo);
    spin->setWrapping(true); // hours, minutes and seconds run round
    spin->setAlignment(Qt::AlignCenter);
    spin->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    spin->setMinimumHeight(48);
    return spin;
}

} // namespace

TDateTimePickerTouch::TDateTimePickerTouch(QWidget* owner, std::function<QDateTime()> clock)
    : QDialog(owner)
    , m_model(std::move(clock))
{
    setObjectName(QStringLiteral("DateTimePickerTouch"));
    setWindowTitle(QStringLiteral("Impostare data e ora"));
    QFont grande = font();
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    setFont(grande);

    spnData = new QDateEdit(this);
    spnData->setDateRange(TDateTimeTouchModel::PrimaData(), TDateTimeTouchModel::UltimaData());
    spnData->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    spnData->setAlignment(Qt::AlignCenter);
    spnData->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    spnData->setMinimumHeight(48);
    spnOre = Colonna(this, 23);
    spnMinuti = Colonna(this, 59);
    spnSecondi = Colonna(this, 59);
    spnData->setDate(m_model.Data);
    spnOre->setValue(m_model.Ore);
    spnMinuti->setValue(m_model.Minuti);
    spnSecondi->setValue(m_model.Secondi);

    lblCurrentDate = new QLabel(this);
    lblCurrentDate->setAlignment(Qt::AlignCenter);
    btnResynchronizeClock = new QPushButton(QStringLiteral("\u21bb"), this);
    btnResynchronizeClock->setToolTip(QStringLiteral("Reimposta data e ora corrente."));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    for (QPushButton* b : {btnResynchronizeClock, btnAnnulla, btnOk})
        b->setMinimumHeight(48);

    auto* griglia = new QGridLayout;
    const char* titoli[] = {"Data", "Ore", "Min.", "Sec."};
    QWidget* colonne[] = {spnData, spnOre, spnMinuti, spnSecondi};
    for (int c = 0; c < 4; ++c) {
        auto* titolo = new QLabel(QString::fromLatin1(titoli[c]), this);
        titolo->setAlignment(Qt::AlignCenter);
        griglia->addWidget(titolo, 0, c);
        griglia->addWidget(colonne[c], 1, c);
    }
    griglia->setColumnStretch(0, 2);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(btnResynchronizeClock);
    sotto->addWidget(lblCurrentDate, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(sotto);
    layout->addLayout(pulsanti);

    connect(spnData, &QDateEdit::dateChanged, this, [this](QDate d) {
        m_model.Cambia(TDateTimeTouchModel::colData, d, 0);
        Mostra();
    });
    const auto colonna = [this](QSpinBox* spin, TDateTimeTouchModel::Colonna c) {
        connect(spin, &QSpinBox::valueChanged, this, [this, c](int v) {
            m_model.Cambia(c, v);
            Mostra();
        });
    };
    colonna(spnOre, TDateTimeTouchModel::colOre);
    colonna(spnMinuti, TDateTimeTouchModel::colMinuti);
    colonna(spnSecondi, TDateTimeTouchModel::colSecondi);
    connect(btnResynchronizeClock, &QPushButton::clicked, this, [this] {
        m_model.Risincronizza();
        Mostra();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    tmrSynchronizeClock.setInterval(1000);
    connect(&tmrSynchronizeClock, &QTimer::timeout, this, [this] {
        m_model.Tick();
        Mostra();
    });
    Mostra();
    tmrSynchronizeClock.start();
}

void TDateTimePickerTouch::Mostra()
{
    lblCurrentDate->setText(m_model.Etichetta());
}

} // namespace variz
