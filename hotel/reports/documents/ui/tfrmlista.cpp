#include "hotel/reports/documents/ui/tfrmlista.h"
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace variz {

TfrmLista::TfrmLista(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Lista anagrafiche"));
    grd = new QTableWidget(0, 7, this);
    grd->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd->setSelectionMode(QAbstractItemView::SingleSelection);
    grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grd->verticalHeader()->setVisible(false);
    grd->verticalHeader()->setDefaultSectionSize(16);
    auto* l = new QVBoxLayout(this);
    l->addWidget(grd);
    connect(grd, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
}

void TfrmLista::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace variz
