#include "hotel/frontoffice/dialogs/ui/tfrmdlgstornodaacconto.h"
#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace variz {

TfrmDlgStornoDaAcconto::TfrmDlgStornoDaAcconto(QWidget* owner, Currency importoMassimo)
    : TfrmBaseDialogs(owner), m_modello(importoMassimo)
{
    setWindowTitle(QStringLiteral("Storno da acconto"));
    txtImporto = NuovoCampoImporto(this);
    txtImporto->setToolTip(QStringLiteral("Impostare l'importo che si vuole stornare dall'acconto generico impostato"));
    ImpostaImporto(txtImporto, importoMassimo);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Importo da stornare"), txtImporto);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(btnOk);
    b->addWidget(btnAnnulla);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(b);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        m_modello.SetImporto(ImportoDi(txtImporto));
        const bool ok = EseguiMostrandoErrori([this] { m_modello.Conferma(); });
        if (!ok) {
            ImpostaImporto(txtImporto, m_modello.Importo());
            txtImporto->setFocus();
            return;
        }
        accept();
    });
}

Currency TfrmDlgStornoDaAcconto::GetImporto() const
{
    return m_modello.GetImporto();
}

} // namespace variz
