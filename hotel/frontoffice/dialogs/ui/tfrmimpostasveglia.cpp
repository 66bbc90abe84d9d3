#include "hotel/frontoffice/dialogs/ui/tfrmimpostasveglia.h"
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmImpostaSveglia::TfrmImpostaSveglia(QWidget* owner)
    : TfrmBaseDialogs(owner)
{
    setWindowTitle(QStringLiteral("Imposta sveglia"));
    pnlCamera = new QLabel;
    pnlCamera->setFrameShape(QFrame::Panel);
    pnlCamera->setAlignment(Qt::AlignCenter);
    QFont f = pnlCamera->font();
    f.setBold(true);
    pnlCamera->setFont(f);
    lblSveglia = new QLabel(QStringLiteral("Sveglia alle ore"));
    txtSveglia = new QLineEdit;
    txtSveglia->setInputMask(QStringLiteral("00:00;_"));
    btnOk = new QPushButton(QStringLiteral("OK"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"));
    auto* riga = new QHBoxLayout;
    riga->addWidget(lblSveglia);
    riga->addWidget(txtSveglia);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btnOk);
    bottoni->addWidget(btnAnnulla);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pnlCamera);
    l->addLayout(riga);
    l->addLayout(bottoni);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        const auto ora = LeggiOraSveglia(txtSveglia->text());
        if (!ora) {
            if (Beep)
                Beep();
            txtSveglia->setFocus();
            return;
        }
        m_ora = *ora;
        accept();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace variz
