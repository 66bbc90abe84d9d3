#include "hotel/restaurant/config/ui/tfrmlistinitempo.h"

#include "common/core/prompt.h"
#include "hotel/restaurant/config/listinitempoarchivio.h"
#include "hotel/restaurant/config/ui/tfrmdlglistinitemposeltavoli.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace variz {

namespace {

constexpr const char* kGiorni[] = {"Lun", "Mar", "Mer", "Gio", "Ven", "Sab", "Dom"};

void coloraOrario(QLineEdit* edit, bool abilitato)
{
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, abilitato ? edit->style()->standardPalette().color(QPalette::Base) : QColor(192, 192, 192));
    edit->setPalette(p);
}

} // namespace

TfrmListiniTempo::TfrmListiniTempo(TParametriAzienda& parametri, Connection& azienda, TParametri* programma,
                                   QWidget* parent)
    : QDialog(parent), m_parametri(parametri), m_programma(programma)
{
    setWindowTitle(QStringLiteral("Gestione a tempo dei listini"));
    auto* layout = new QVBoxLayout(this);
    auto* griglia = new QGridLayout;
    layout->addLayout(griglia);

    const QStringList intestazioni = {QStringLiteral("Abilita"), QStringLiteral("Dalle"), QStringLiteral("Alle"),
                                      QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mer"),
                                      QStringLiteral("Gio"), QStringLiteral("Ven"), QStringLiteral("Sab"),
                                      QStringLiteral("Dom"), QStringLiteral("Tavoli")};
    for (int c = 0; c < intestazioni.size(); ++c)
        griglia->addWidget(new QLabel(intestazioni[c], this), 0, c + 1, Qt::AlignCenter);

    for (int i = 0; i < N; ++i) {
        const int n = i + 1;
        const int riga = i + 1;
        griglia->addWidget(new QLabel(QStringLiteral("Listino %1:").arg(n), this), riga, 0);
        chkAbilita[i] = new QCheckBox(this);
        griglia->addWidget(chkAbilita[i], riga, 1, Qt::AlignCenter);
        for (auto [edit, colonna] : {std::pair{&edtDalle[i], 2}, std::pair{&edtAlle[i], 3}}) {
            *edit = new QLineEdit(this);
            (*edit)->setInputMask(QStringLiteral("00:00;_"));
            (*edit)->setFixedWidth(60);
            griglia->addWidget(*edit, riga, colonna);
            QLineEdit* e = *edit;
            connect(e, &QLineEdit::editingFinished, this, [this, e] { OrarioUscita(e); });
        }
        for (int g = 0; g < 7; ++g) {
            chkGiorni[i][g] = new QCheckBox(this);
            chkGiorni[i][g]->setAccessibleName(QString::fromLatin1(kGiorni[g]));
            griglia->addWidget(chkGiorni[i][g], riga, 4 + g, Qt::AlignCenter);
        }
        btnTavoli[i] = new QPushButton(QStringLiteral("..."), this);
        btnTavoli[i]->setFixedWidth(32);
        griglia->addWidget(btnTavoli[i], riga, 11);
        connect(chkAbilita[i], &QCheckBox::toggled, this, [this, n](bool on) { AbilitaClick(n, on); });
        connect(btnTavoli[i], &QPushButton::clicked, this, [this, n] { ApriSelezioneTavoli(n); });
        AbilitaClick(n, false);
    }

    chkVerifica = new QCheckBox(QStringLiteral("Verifica ad ogni apertura tavolo"), this);
    layout->addWidget(chkVerifica);
    auto* pulsanti = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    layout->addLayout(pulsanti);
    connect(btnOk, &QPushButton::clicked, this, &TfrmListiniTempo::btnOkClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    ApriSelezioneTavoli = [this](int n) {
        TfrmDlgListiniTempoSelTavoli dlg(m_listini, n, this);
        dlg.exec();
    };

    m_listini = TListiniTempoArchivio::Carica(parametri, azienda);
    for (int n = 1; n <= N; ++n)
        CaricaListino(n);
    chkVerifica->setChecked(m_listini.verificaApertura);
}

void TfrmListiniTempo::CaricaListino(int n)
{
    const TListinoATempoImpostazione& l = m_listini.listino(n);
    const int i = n - 1;
    {
        // Showing the stored state must not run the switch-off behaviour on the choices.
        const QSignalBlocker blocker(chkAbilita[i]);
        chkAbilita[i]->setChecked(l.abilita);
    }
    AbilitaClick(n, l.abilita);
    if (!l.abilita)
        return;
    edtDalle[i]->setText(l.dalle);
    edtAlle[i]->setText(l.alle);
    for (int g = 0; g < 7; ++g)
        chkGiorni[i][g]->setChecked(l.giorni[g]);
}

void TfrmListiniTempo::LeggiListino(int n)
{
    const int i = n - 1;
    TListinoATempoImpostazione& l = m_listini.listino(n);
    l.abilita = chkAbilita[i]->isChecked();
    l.dalle = edtDalle[i]->displayText();
    l.alle = edtAlle[i]->displayText();
    for (int g = 0; g < 7; ++g)
        l.giorni[g] = chkGiorni[i][g]->isChecked();
}

void TfrmListiniTempo::AbilitaClick(int n, bool abilita)
{
    const int i = n - 1;
    if (!abilita)
        m_listini.SetAbilitato(n, false);
    for (QLineEdit* e : {edtDalle[i], edtAlle[i]}) {
        coloraOrario(e, abilita);
        e->setEnabled(abilita);
    }
    for (QCheckBox* c : chkGiorni[i])
        c->setEnabled(abilita);
    btnTavoli[i]->setEnabled(abilita);
}

void TfrmListiniTempo::OrarioUscita(QLineEdit* edit)
{
    try {
        edit->setText(TListiniTempo::NormalizzaOrario(edit->displayText()));
    } catch (const Exception& e) {
        edit->setFocus();
        MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
    }
}

void TfrmListiniTempo::btnOkClick()
{
    for (int n = 1; n <= N; ++n)
        LeggiListino(n);
    m_listini.verificaApertura = chkVerifica->isChecked();
    // The check may switch off lists without weekdays, also when a later step fails: show it.
    const auto mostraSpenti = [this] {
        for (int n = 1; n <= N; ++n)
            if (!m_listini.listino(n).abilita && chkAbilita[n - 1]->isChecked())
                chkAbilita[n - 1]->setChecked(false);
    };
    try {
        TListiniTempoArchivio::Salva(m_listini, m_parametri, m_programma);
        mostraSpenti();
    } catch (const EListiniTempo& e) {
        mostraSpenti();
        if (e.listino() > 0)
            edtDalle[e.listino() - 1]->setFocus();
        MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
        return;
    } catch (const Exception& e) {
        MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
        return;
    }
    accept();
}

} // namespace variz
