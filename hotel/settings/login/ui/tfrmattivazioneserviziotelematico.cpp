#include "hotel/settings/login/ui/tfrmattivazioneserviziotelematico.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmAttivazioneServizioTelematico::TfrmAttivazioneServizioTelematico(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAttivazioneServizioTelematico"));
    setWindowTitle(QStringLiteral("Attivazione Fattura Elettronica"));
    lblTitolo = new QLabel(QStringLiteral("Attivazione Fattura Elettronica"), this);
    QFont titolo = lblTitolo->font();
    titolo.setBold(true);
    titolo.setPointSizeF(titolo.pointSizeF() * 1.4);
    lblTitolo->setFont(titolo);
    lblMessaggio = new QLabel(
        QStringLiteral("Dal 1 gennaio 2019 la fatturazione elettronica è obbligatoria.\n"
                       "Indicare se l'azienda è soggetta all'emissione della Fattura elettronica."),
        this);
    lblMessaggio->setWordWrap(true);
    btnSi = new QPushButton(QStringLiteral("Si, attiva Fatturazione Elettronica"), this);
    btnNo = new QPushButton(QStringLiteral("No, non sono soggetto alla Fattura elettronica"), this);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(btnSi);
    pulsanti->addWidget(btnNo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    layout->addWidget(lblMessaggio);
    layout->addStretch();
    layout->addLayout(pulsanti);
    setMinimumWidth(sizeHint().width());

    const auto scelta = [this](bool attiva) {
        FAttivaServizioTelematico = attiva;
        accept();
    };
    connect(btnSi, &QPushButton::clicked, this, [scelta] { scelta(true); });
    connect(btnNo, &QPushButton::clicked, this, [scelta] { scelta(false); });
}

std::optional<bool> TAttivazioneFatturaElettronicaDialog::ChiediFatturaElettronica()
{
    TfrmAttivazioneServizioTelematico frm(m_owner);
    if (frm.exec() != QDialog::Accepted)
        return std::nullopt;
    return frm.FAttivaServizioTelematico;
}

} // namespace variz
