#include "hotel/restaurant/config/ui/tfrmdlglistinitemposeltavoli.h"

#include "hotel/restaurant/config/listinitempo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

TfrmDlgListiniTempoSelTavoli::TfrmDlgListiniTempoSelTavoli(TListiniTempo& listini, int listino, QWidget* parent)
    : QDialog(parent), m_listini(listini), m_listino(listino)
{
    setWindowTitle(QStringLiteral("Listini a tempo - Selezione tavoli"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tavoli su cui applicare il listino %1").arg(listino), this));

    grdTavoli = new QTableWidget(0, 3, this);
    grdTavoli->setHorizontalHeaderLabels({QStringLiteral("Tavoli"), QStringLiteral("Posizione"), QStringLiteral("Sel.")});
    grdTavoli->verticalHeader()->hide();
    grdTavoli->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTavoli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTavoli->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(grdTavoli);

    auto* pulsanti = new QHBoxLayout;
    btnSelezTutti = new QPushButton(QStringLiteral("Selez. Tutti"), this);
    btnDeselezTutti = new QPushButton(QStringLiteral("Deselez. Tutti"), this);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    pulsanti->addWidget(btnSelezTutti);
    pulsanti->addWidget(btnDeselezTutti);
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    layout->addLayout(pulsanti);

    caricaRighe();
    connect(grdTavoli, &QTableWidget::cellChanged, this, &TfrmDlgListiniTempoSelTavoli::rigaCambiata);
    connect(btnSelezTutti, &QPushButton::clicked, this, [this] { ImpostaSelezione(true); });
    connect(btnDeselezTutti, &QPushButton::clicked, this, [this] { ImpostaSelezione(false); });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 460);
}

void TfrmDlgListiniTempoSelTavoli::caricaRighe()
{
    const QList<TListinoTempoTavolo*> righe = m_listini.TavoliListino(m_listino);
    grdTavoli->setRowCount(int(righe.size()));
    for (int r = 0; r < righe.size(); ++r) {
        auto* codice = new QTableWidgetItem(QString::number(righe[r]->codice));
        codice->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        codice->setData(Qt::UserRole, righe[r]->codice);
        grdTavoli->setItem(r, 0, codice);
        grdTavoli->setItem(r, 1, new QTableWidgetItem(righe[r]->posizione));
        auto* sel = new QTableWidgetItem;
        sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        sel->setCheckState(righe[r]->selezionato ? Qt::Checked : Qt::Unchecked);
        grdTavoli->setItem(r, ColonnaSel, sel);
    }
}

void TfrmDlgListiniTempoSelTavoli::rigaCambiata(int riga, int colonna)
{
    if (colonna != ColonnaSel)
        return;
    const int codice = grdTavoli->item(riga, 0)->data(Qt::UserRole).toInt();
    m_listini.SetSelezionato(m_listino, codice, grdTavoli->item(riga, ColonnaSel)->checkState() == Qt::Checked);
}

void TfrmDlgListiniTempoSelTavoli::ImpostaSelezione(bool selezionato)
{
    const Qt::CheckState voluto = selezionato ? Qt::Checked : Qt::Unchecked;
    for (int r = 0; r < grdTavoli->rowCount(); ++r)
        if (grdTavoli->item(r, ColonnaSel)->checkState() != voluto)
            grdTavoli->item(r, ColonnaSel)->setCheckState(voluto);
    if (grdTavoli->rowCount() > 0)
        grdTavoli->setCurrentCell(0, ColonnaSel);
}

} // namespace variz
