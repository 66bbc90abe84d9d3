#include "hotel/frontoffice/dialogs/ui/grigliadataset.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/field.h"
#include "common/ui/tfrmbaseform.h"
#include <QHeaderView>

namespace variz {

// Cell edits go into the row's edit buffer; nothing is stored until the row is left.
class TGrigliaDataSet::Modello : public DataSetItemModel
{
public:
    using DataSetItemModel::DataSetItemModel;

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        Field* field = fieldAt(index.column());
        if (!field || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        DataSet& ds = *dataSet();
        try {
            if (ds.isEditing() && ds.recNo() != index.row() + 1)
                return false;
            if (!ds.isEditing()) {
                ds.moveTo(index.row() + 1);
                ds.edit();
            }
            ds.field(field->name()).setText(value.toString());
            emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
            return true;
        } catch (const Exception& e) {
            Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
            return false;
        }
    }
};

TGrigliaDataSet::TGrigliaDataSet(DataSet& ds, const QStringList& campiVisibili, QWidget* parent)
    : QTableView(parent), m_ds(ds), m_modello(new Modello(ds, this))
{
    setModel(m_modello);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setStretchLastSection(true);
    TfrmBaseForm::ColoraRigheSelezionate(this);
    for (int c = 0; c < m_modello->columnCount(); ++c) {
        Field* f = m_modello->fieldAt(c);
        setColumnHidden(c, !f || !campiVisibili.contains(f->name(), Qt::CaseInsensitive));
    }
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex& prev) {
                if (m_inCorrezione)
                    return;
                if (prev.isValid() && prev.column() != cur.column() && onColonnaLasciata) {
                    m_inCorrezione = true;
                    const bool passa = onColonnaLasciata(prev.column());
                    m_inCorrezione = false;
                    if (!passa)
                        return;
                }
                if (prev.isValid() && cur.row() != prev.row() && m_ds.isEditing() && !RegistraRiga()) {
                    setCurrentIndex(prev);
                    return;
                }
                if (cur.isValid() && !m_ds.isEditing() && cur.row() + 1 != m_ds.recNo() && cur.row() < m_ds.recordCount())
                    m_ds.moveTo(cur.row() + 1);
            });
}

int TGrigliaDataSet::colonna(const QString& campo) const
{
    for (int c = 0; c < m_modello->columnCount(); ++c)
        if (Field* f = m_modello->fieldAt(c); f && f->name().compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool TGrigliaDataSet::RegistraRiga()
{
    if (!m_ds.isEditing())
        return true;
    try {
        m_ds.post();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

} // namespace variz
