#include "hotel/reports/documents/ui/tfrmanagraficaditta.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmAnagraficaDitta::TfrmAnagraficaDitta(TAnagraficaDitta& riga, const QString& titolo, QWidget* parent)
    : QDialog(parent), m_riga(riga)
{
    setWindowTitle(titolo);
    setMinimumWidth(460);
    m_form = new QFormLayout;
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnOk->setAutoDefault(false);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto* l = new QVBoxLayout(this);
    l->addLayout(m_form);
    l->addLayout(pulsanti);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        leggi();
        if (conferma())
            accept();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TfrmAnagraficaDitta::aggiungi(const QString& colonna, const QString& etichetta, int lunghezza)
{
    auto* e = new QLineEdit(m_riga.testo(colonna), this);
    if (lunghezza > 0)
        e->setMaxLength(lunghezza);
    m_form->addRow(etichetta, e);
    m_campi.insert(colonna, e);
    return e;
}

void TfrmAnagraficaDitta::leggi()
{
    for (auto it = m_campi.cbegin(); it != m_campi.cend(); ++it) {
        if (!it.value()->isEnabled())
            continue;
        const QString t = it.value()->text();
        m_riga.Imposta(it.key(), t.isEmpty() ? Variant::null() : Variant(t));
    }
}

} // namespace variz
