#include "hotel/frontoffice/dialogs/ui/tfrmscambiacamere.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/frontoffice/dialogs/ui/availparole.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmScambiaCamere::TfrmScambiaCamere(TdmHotel& dm, QWidget* owner)
    : TfrmBaseDialogs(owner), m_scambio(dm, ParolaCamera())
{
    setObjectName(QStringLiteral("frmScambiaCamere"));
    const QString parola = ParolaCamera().toLower();
    setWindowTitle(QStringLiteral("Scambia ") + ParolaCamere().toLower());
    txtDaCamera = new QLineEdit;
    txtDaCamera->setMaxLength(6);
    txtACamera = new QLineEdit;
    txtACamera->setMaxLength(6);
    btnScambiaCamereOk = new QPushButton(QStringLiteral("OK"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"));
    auto* campi = new QFormLayout;
    campi->addRow(QStringLiteral("Spostare le prenotazioni della %1 :").arg(parola), txtDaCamera);
    campi->addRow(QStringLiteral("Con le prenotazioni della %1 :").arg(parola), txtACamera);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnScambiaCamereOk);
    pulsanti->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addLayout(pulsanti);
    connect(btnScambiaCamereOk, &QPushButton::clicked, this, [this] { btnScambiaCamereOkClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmScambiaCamere::btnScambiaCamereOkClick()
{
    try {
        if (m_scambio.Ok(txtDaCamera->text(), txtACamera->text()))
            accept();
    } catch (const Exception& e) {
        MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
    }
}

} // namespace variz
