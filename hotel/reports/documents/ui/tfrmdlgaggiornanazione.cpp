#include "hotel/reports/documents/ui/tfrmdlgaggiornanazione.h"
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmDlgAggiornaNazione::TfrmDlgAggiornaNazione(Connection& conn, const QString& sigla, QWidget* parent)
    : QDialog(parent), m_nazione(conn, sigla)
{
    setWindowTitle(QStringLiteral("Aggiornamento nazione"));
    auto* grp = new QGroupBox(QStringLiteral("Informazioni Nazione"), this);
    lblNazione = new QLabel(m_nazione.nome(), grp);
    lblNazione->setAlignment(Qt::AlignCenter);
    txtSigla = new QLineEdit(m_nazione.trovata() ? m_nazione.sigla() : QString(), grp);
    txtSigla->setEnabled(false);
    txtISO = new QLineEdit(m_nazione.iso(), grp);
    txtISO->setMaxLength(2);
    txtISO->setEnabled(m_nazione.trovata());
    connect(txtISO, &QLineEdit::textEdited, this, [this](const QString& t) { txtISO->setText(t.toUpper()); });
    auto* f = new QFormLayout(grp);
    f->addRow(lblNazione);
    f->addRow(QStringLiteral("Sigla"), txtSigla);
    f->addRow(QStringLiteral("Codice ISO"), txtISO);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("Annulla"), this);
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btnOk);
    p->addWidget(btnCancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grp);
    l->addLayout(p);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (m_nazione.Salva(txtISO->text()))
            accept();
        else {
            QApplication::beep();
            txtISO->setFocus();
        }
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace variz
