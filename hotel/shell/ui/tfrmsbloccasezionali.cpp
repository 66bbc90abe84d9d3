#include "hotel/shell/ui/tfrmsbloccasezionali.h"
#include "common/db/cursor.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace variz::shell {

TfrmSbloccaSezionali::TfrmSbloccaSezionali(Connection& azienda, const QString& postazione, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSbloccaSezionali"));
    setWindowTitle(QStringLiteral("Sblocca sezionale"));
    rbSingolo = new QRadioButton(QStringLiteral("Sezionale"), this);
    cboSezionali = new QComboBox(this);
    Cursor c(azienda, QStringLiteral("SELECT ID, DESCRIZIONE FROM SEZIONALI ORDER BY DESCRIZIONE, ID"));
    for (c.open(); !c.eof(); c.next())
        cboSezionali->addItem(c.field(1).isNullOrUnassigned() ? QString() : c.field(1).toString(), c.field(0).toInt());
    rbTuttiPostazione = new QRadioButton(QStringLiteral("Tutti i sezionali bloccati da %1").arg(postazione), this);
    rbTutti = new QRadioButton(QStringLiteral("Tutti i sezionali bloccati"), this);
    rbDataNonCongrua = new QRadioButton(QStringLiteral("Sezionali di %1 con data non congrua").arg(postazione), this);
    rbSingolo->setChecked(true);
    connect(rbSingolo, &QRadioButton::toggled, cboSezionali, &QWidget::setEnabled);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rbSingolo);
    layout->addWidget(cboSezionali);
    layout->addWidget(rbTuttiPostazione);
    layout->addWidget(rbTutti);
    layout->addWidget(rbDataNonCongrua);
    layout->addWidget(pulsanti);
}

int TfrmSbloccaSezionali::FIdSezionale() const
{
    return cboSezionali->currentIndex() < 0 ? -1 : cboSezionali->currentData().toInt();
}

bool TfrmSbloccaSezionali::FSezSingolo() const { return rbSingolo->isChecked(); }
bool TfrmSbloccaSezionali::FTuttiSezPost() const { return rbTuttiPostazione->isChecked(); }
bool TfrmSbloccaSezionali::FTuttiSez() const { return rbTutti->isChecked(); }
bool TfrmSbloccaSezionali::FTuttiSezPostDataNoCongrua() const { return rbDataNonCongrua->isChecked(); }

} // namespace variz::shell
