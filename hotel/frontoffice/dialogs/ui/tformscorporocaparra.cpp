#include "hotel/frontoffice/dialogs/ui/tformscorporocaparra.h"
#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace variz {

TformScorporoCaparra::TformScorporoCaparra(QWidget* owner, Currency caparra) : TfrmBaseDialogs(owner), m_modello(caparra)
{
    setWindowTitle(QStringLiteral("Scorporo caparra"));
    lblIntestazione = new QLabel(m_modello.Intestazione(), this);
    lblIntestazione->setTextFormat(Qt::RichText);
    lblIntestazione->setWordWrap(true);
    radNonScorporare = new QRadioButton(QStringLiteral("Non scorporare la caparra"), this);
    radNonScorporare->setChecked(true);
    radScorpora = new QRadioButton(QStringLiteral("Trasferisci"), this);
    txtImporto = NuovoCampoImporto(this);
    txtImporto->setMinimumWidth(110);
    auto* riga = new QHBoxLayout;
    riga->addWidget(radScorpora);
    riga->addWidget(txtImporto);
    riga->addWidget(new QLabel(QStringLiteral("alla nuova prenotazione"), this));
    riga->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(btnOk);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblIntestazione);
    l->addWidget(radNonScorporare);
    l->addLayout(riga);
    l->addLayout(bottoni);

    for (QRadioButton* r : {radNonScorporare, radScorpora})
        connect(r, &QRadioButton::clicked, this, [this] {
            m_modello.SetTrasferisci(radScorpora->isChecked());
            aggiorna();
        });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        m_modello.SetImporto(ImportoDi(txtImporto));
        if (!EseguiMostrandoErrori([this] { m_modello.Conferma(); })) {
            txtImporto->setFocus();
            return;
        }
        accept();
    });
    aggiorna();
}

void TformScorporoCaparra::aggiorna()
{
    radScorpora->setChecked(m_modello.Trasferisci());
    radNonScorporare->setChecked(!m_modello.Trasferisci());
    radNonScorporare->setEnabled(m_modello.NonScorporareAbilitato());
    txtImporto->setEnabled(m_modello.Trasferisci());
}

void TformScorporoCaparra::ForzaTrasferimento()
{
    m_modello.ForzaTrasferimento();
    ImpostaImporto(txtImporto, m_modello.Importo());
    aggiorna();
}

Currency TformScorporoCaparra::GetImporto()
{
    m_modello.SetImporto(ImportoDi(txtImporto));
    return m_modello.GetImporto();
}

void TformScorporoCaparra::done(int result)
{
    m_modello.SetImporto(ImportoDi(txtImporto));
    if (!EseguiMostrandoErrori([&] { m_modello.ControllaChiusura(result == QDialog::Accepted); }))
        return;
    TfrmBaseDialogs::done(result);
}

} // namespace variz
