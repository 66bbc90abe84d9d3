#include "common/ui/tfrmselectprinter.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmSelectPrinter::TfrmSelectPrinter(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSelectPrinter"));
    setToolTip(QStringLiteral("Stampante da utilizzare per la stampa"));
    bvl = new QFrame(this);
    bvl->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lst = new QListWidget(bvl);
    btnOk = new QPushButton(QStringLiteral("Ok"), bvl);
    btnOk->setEnabled(false);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), bvl);
    chkRich = new QCheckBox(QStringLiteral("Non ripetere la domanda"), bvl);
    chkRich->hide();

    auto* pulsanti = new QHBoxLayout;
    pulsanti->setContentsMargins(0, 0, 0, 0);
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto* interno = new QVBoxLayout(bvl);
    interno->setContentsMargins(2, 2, 2, 2);
    interno->setSpacing(2);
    interno->addWidget(lst, 1);
    interno->addWidget(chkRich);
    interno->addLayout(pulsanti);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bvl);
    resize(Dimensione());

    // Selection, not the current row: a list taking the focus gets a current row by itself.
    connect(lst, &QListWidget::itemSelectionChanged, this,
            [this] { btnOk->setEnabled(!lst->selectedItems().isEmpty()); });
    connect(lst, &QListWidget::itemDoubleClicked, btnOk, &QPushButton::click);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectPrinter::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (btnOk->isEnabled())
            btnOk->click();
        return;
    case Qt::Key_Escape:
        btnAnnulla->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TfrmSelectPrinter::Esegui(const QPoint& topLeft, const QStringList& printers, int selected, int& chosen,
                               bool& nonRipetere)
{
    TfrmSelectPrinter frm;
    frm.lst->addItems(printers);
    if (selected >= 0 && selected < printers.size())
        frm.lst->setCurrentRow(selected);
    frm.move(topLeft);
    if (frm.exec() != QDialog::Accepted || frm.lst->selectedItems().isEmpty())
        return false;
    chosen = frm.lst->row(frm.lst->selectedItems().first());
    nonRipetere = frm.chkRich->isChecked();
    return true;
}

} // namespace variz
