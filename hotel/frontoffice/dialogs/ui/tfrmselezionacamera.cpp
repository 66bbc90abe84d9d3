#include "hotel/frontoffice/dialogs/ui/tfrmselezionacamera.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/ui/availparole.h"
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

namespace {

// The choice among the separate accounts of a room.
int sceltaConto(QWidget* parent, const QString& titolo, const std::vector<TPrCam>& righe)
{
    QStringList voci;
    const TFormatSettings& fs = TFormatSettings::Italian();
    for (const TPrCam& r : righe)
        voci << QStringLiteral("%1   dal %2   al %3")
                    .arg(r.cliente, FormatDateTime(QStringLiteral("dd/mm/yyyy"), r.dal, fs),
                         FormatDateTime(QStringLiteral("dd/mm/yyyy"), r.al, fs));
    bool ok = false;
    const QString scelta = QInputDialog::getItem(parent, titolo, QStringLiteral("Cliente"), voci, 0, false, &ok);
    return ok ? int(voci.indexOf(scelta)) : -1;
}

} // namespace

TfrmSelezionaCamera::TfrmSelezionaCamera(QWidget* owner, TdmHotel* dm) : TfrmBaseDialogs(owner)
{
    if (!dm) {
        m_dmProprio = std::make_unique<TdmHotel>();
        dm = m_dmProprio.get();
    }
    m_selezione = std::make_unique<TSelezionaCamera>(
        *dm, [this](const QString& titolo, const std::vector<TPrCam>& righe) { return sceltaConto(this, titolo, righe); },
        ParolaCamera());
    setObjectName(QStringLiteral("frmSelezionaCamera"));
    setWindowTitle(QStringLiteral("Seleziona ") + ParolaCamera().toLower());
    lblCam = new QLabel(ParolaCamera());
    txtCam = new QLineEdit;
    txtCam->setMaxLength(6);
    SoloCifre(txtCam);
    btnOk = new QPushButton(QStringLiteral("Ok"));
    btnOk->setAutoDefault(false);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"));
    btnAnnulla->setAutoDefault(false);
    auto* campo = new QHBoxLayout;
    campo->addWidget(lblCam);
    campo->addWidget(txtCam);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campo);
    layout->addLayout(pulsanti);
    connect(txtCam, &QLineEdit::editingFinished, this, [this] { txtCamExit(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSelezionaCamera::~TfrmSelezionaCamera() = default;

void TfrmSelezionaCamera::txtCamExit()
{
    if (!m_selezione->EsciCampo(txtCam->text(), Date())) {
        if (Beep)
            Beep();
        txtCam->clear();
    }
}

void TfrmSelezionaCamera::btnOkClick()
{
    if (!m_selezione->PuoChiudere()) {
        if (Beep)
            Beep();
        txtCam->setFocus();
        return;
    }
    accept();
}

} // namespace variz
