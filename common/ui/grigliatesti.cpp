#include "common/ui/grigliatesti.h"
#include "common/ui/tfrmbaseform.h"
#include <QHeaderView>
#include <QTableWidget>

namespace variz {

QTableWidget* NuovaGrigliaTesti(QWidget* parent, const QStringList& titoli)
{
    auto* t = new QTableWidget(0, int(titoli.size()), parent);
    t->setHorizontalHeaderLabels(titoli);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setStretchLastSection(true);
    TfrmBaseForm::ColoraRigheSelezionate(t);
    return t;
}

} // namespace variz
