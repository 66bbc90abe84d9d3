#include "common/printing/ui/tfrmmotivstorni.h"
#include "common/printing/motivazionestorno.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmMotivStorni::TfrmMotivStorni(TMotivStorni& logic, QWidget* owner) : QDialog(owner), m_logic(logic)
{
    setWindowTitle(QStringLiteral("Motivazione storno"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Selezionare la motivazione dello storno:"), this));
    lstMotivi = new QListWidget(this);
    for (const TMotivStorno& m : logic.Motivi())
        lstMotivi->addItem(m.descrizione);
    layout->addWidget(lstMotivi);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, &TfrmMotivStorni::confirm);
    connect(lstMotivi, &QListWidget::itemDoubleClicked, this, &TfrmMotivStorni::confirm);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 320);
}

void TfrmMotivStorni::confirm()
{
    // The selection, not the current row: a list that only has the focus chose nothing.
    const QList<QListWidgetItem*> chosen = lstMotivi->selectedItems();
    if (m_logic.Conferma(chosen.isEmpty() ? -1 : lstMotivi->row(chosen.first())))
        accept();
    else
        QApplication::beep();
}

void InstallMotivStorniDialog()
{
    SetMotivStorniDialog([](TMotivStorni& logic) {
        TfrmMotivStorni dialog(logic, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    });
}

} // namespace variz
