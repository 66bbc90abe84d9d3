#include "hotel/reports/documents/ui/tfrmdlgconfigfattelettpa.h"
#include "common/core/prompt.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmDlgConfigFattElettPA::TfrmDlgConfigFattElettPA(const TDatiFattElettPA& dati, QWidget* parent)
    : QDialog(parent), m_dati(dati)
{
    setWindowTitle(QStringLiteral("Dati aggiuntivi Fattura Elettronica"));
    chkCodiciCUPCIG = new QCheckBox(QStringLiteral("Codici CUP e/o CIG"), this);
    QFont grassetto = chkCodiciCUPCIG->font();
    grassetto.setBold(true);
    chkCodiciCUPCIG->setFont(grassetto);
    cbxSezione = new QComboBox(this);
    cbxSezione->addItems({QStringLiteral("Ordine acquisto"), QStringLiteral("Contratto"), QStringLiteral("Convenzione")});
    txtIdDocumento = new QLineEdit(this);
    txtIdDocumento->setMaxLength(20);
    txtCodiceCUP = new QLineEdit(this);
    txtCodiceCUP->setMaxLength(15);
    txtCodiceCIG = new QLineEdit(this);
    txtCodiceCIG->setMaxLength(15);
    txtRifAmministrazione = new QLineEdit(this);
    txtRifAmministrazione->setMaxLength(15);
    chkAllegati = new QCheckBox(QStringLiteral("Inserimento successivo di allegati"), this);
    chkAllegati->setToolTip(QStringLiteral("Se selezionato, permette l'inserimento di allegati successivamente"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Annulla"), this);
    auto* f = new QFormLayout;
    f->addRow(chkCodiciCUPCIG);
    f->addRow(QStringLiteral("Sezione"), cbxSezione);
    f->addRow(QStringLiteral("ID Documento"), txtIdDocumento);
    f->addRow(QStringLiteral("Codice CUP"), txtCodiceCUP);
    f->addRow(QStringLiteral("Codice CIG"), txtCodiceCIG);
    f->addRow(QStringLiteral("Rif.Amministrazione"), txtRifAmministrazione);
    f->addRow(chkAllegati);
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btnOk);
    p->addWidget(btnCancel);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(p);

    if (dati.ConCodici()) {
        chkCodiciCUPCIG->setChecked(true);
        chkCodiciCUPCIGClick();
        cbxSezione->setCurrentIndex(dati.Sezione);
        txtIdDocumento->setText(dati.IdDocumento);
        txtIdDocumentoChange();
        txtCodiceCUP->setText(dati.CodiceCUP);
        txtCodiceCIG->setText(dati.CodiceCIG);
    } else {
        chkCodiciCUPCIGClick();
    }
    txtRifAmministrazione->setText(dati.RifAmministrazione);
    chkAllegati->setChecked(dati.Allegati);

    connect(chkCodiciCUPCIG, &QCheckBox::clicked, this, [this] { chkCodiciCUPCIGClick(); });
    connect(txtIdDocumento, &QLineEdit::textChanged, this, [this] { txtIdDocumentoChange(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        TDatiFattElettPA d;
        d.Sezione = cbxSezione->currentIndex();
        d.IdDocumento = txtIdDocumento->text();
        d.CodiceCUP = txtCodiceCUP->text();
        d.CodiceCIG = txtCodiceCIG->text();
        d.RifAmministrazione = txtRifAmministrazione->text();
        d.Allegati = chkAllegati->isChecked();
        const QString errore = d.Errore(chkCodiciCUPCIG->isChecked());
        if (!errore.isEmpty()) {
            Prompts().messageDlg(errore, MsgDlgType::Error, mbOK);
            return;
        }
        m_dati = d;
        accept();
    });
}

void TfrmDlgConfigFattElettPA::chkCodiciCUPCIGClick()
{
    const bool on = chkCodiciCUPCIG->isChecked();
    cbxSezione->setEnabled(on);
    txtIdDocumento->setEnabled(on);
    if (!on) {
        cbxSezione->setCurrentIndex(-1);
        txtIdDocumento->clear();
    }
    txtIdDocumentoChange();
}

void TfrmDlgConfigFattElettPA::txtIdDocumentoChange()
{
    const bool on = chkCodiciCUPCIG->isChecked() && !txtIdDocumento->text().isEmpty();
    if (!on) {
        txtCodiceCUP->clear();
        txtCodiceCIG->clear();
    }
    txtCodiceCUP->setEnabled(on);
    txtCodiceCIG->setEnabled(on);
}

} // namespace variz
