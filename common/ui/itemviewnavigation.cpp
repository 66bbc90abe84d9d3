#include "common/ui/itemviewnavigation.h"
#include <QAbstractItemModel>
#include <QTableView>

namespace variz {

TItemViewNavigation::TItemViewNavigation(QTableView& view)
    : m_view(view)
{
}

int TItemViewNavigation::riga() const
{
    return qMax(0, m_view.currentIndex().row());
}

int TItemViewNavigation::Colonne() const
{
    return m_view.model() ? m_view.model()->columnCount() : 0;
}

int TItemViewNavigation::ColonnaCorrente() const
{
    return qMax(0, m_view.currentIndex().column());
}

void TItemViewNavigation::ImpostaColonna(int colonna)
{
    m_view.setCurrentIndex(m_view.model()->index(riga(), colonna));
}

bool TItemViewNavigation::ColonnaSaltata(int colonna) const
{
    if (m_view.isColumnHidden(colonna))
        return true;
    const QModelIndex cella = m_view.model()->index(riga(), colonna);
    return SolaLettura() || !(m_view.model()->flags(cella) & Qt::ItemIsEditable);
}

bool TItemViewNavigation::SolaLettura() const
{
    return m_view.editTriggers() == QAbstractItemView::NoEditTriggers;
}

bool TItemViewNavigation::RecordSuccessivo()
{
    const int successiva = riga() + 1;
    if (successiva >= m_view.model()->rowCount())
        return false;
    m_view.setCurrentIndex(m_view.model()->index(successiva, ColonnaCorrente()));
    return true;
}

void TItemViewNavigation::AggiungiRecord()
{
    QAbstractItemModel* model = m_view.model();
    const int nuova = model->rowCount();
    if (model->insertRow(nuova))
        m_view.setCurrentIndex(model->index(nuova, ColonnaCorrente()));
}

} // namespace variz
