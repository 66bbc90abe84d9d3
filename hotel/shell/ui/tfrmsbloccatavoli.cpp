#include "hotel/shell/ui/tfrmsbloccatavoli.h"
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace variz::shell {

TfrmSbloccaTavoli::TfrmSbloccaTavoli(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSbloccaTavoli"));
    setWindowTitle(QStringLiteral("Sblocca tavolo"));
    auto* griglia = new QGridLayout;
    rbNumero = new QRadioButton(QStringLiteral("Numero tavolo"), this);
    rbPosizione = new QRadioButton(QStringLiteral("Posizione tavolo"), this);
    txtNumTavolo = new QLineEdit(this);
    txtNumTavolo->setValidator(new QIntValidator(-32768, 32767, txtNumTavolo));
    txtPosTavolo = new QLineEdit(this);
    txtPosTavolo->setMaxLength(12);
    griglia->addWidget(rbNumero, 0, 0);
    griglia->addWidget(txtNumTavolo, 0, 1);
    griglia->addWidget(rbPosizione, 1, 0);
    griglia->addWidget(txtPosTavolo, 1, 1);
    rbNumero->setChecked(true);
    txtPosTavolo->setEnabled(false);
    connect(rbNumero, &QRadioButton::toggled, this, [this](bool numero) {
        txtNumTavolo->setEnabled(numero);
        txtPosTavolo->setEnabled(!numero);
    });
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(pulsanti);
}

int TfrmSbloccaTavoli::FTipoSbloccoTavolo() const
{
    return rbPosizione->isChecked() ? 1 : 0;
}

} // namespace variz::shell
