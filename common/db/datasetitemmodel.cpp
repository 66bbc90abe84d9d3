#include "common/db/datasetitemmodel.h"
#include "common/core/errors.h"

namespace variz {

DataSetItemModel::DataSetItemModel(DataSet& dataSet, QObject* parent)
    : QAbstractTableModel(parent), m_dataSet(&dataSet)
{
    dataSet.addObserver(this);
}

DataSetItemModel::~DataSetItemModel()
{
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

Field* DataSetItemModel::fieldAt(int column) const
{
    if (!m_dataSet || column < 0 || column >= m_dataSet->fieldCount())
        return nullptr;
    return &m_dataSet->field(column);
}

int DataSetItemModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_dataSet || !m_dataSet->isOpen())
        return 0;
    return m_dataSet->recordCount();
}

int DataSetItemModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_dataSet)
        return 0;
    return m_dataSet->fieldCount();
}

QVariant DataSetItemModel::data(const QModelIndex& index, int role) const
{
    Field* field = fieldAt(index.column());
    if (!field || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    try {
        return m_dataSet->textAt(index.row() + 1, *field, role == Qt::DisplayRole);
    } catch (const Exception&) {
        return {};
    }
}

bool DataSetItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Field* field = fieldAt(index.column());
    if (!field || role != Qt::EditRole || index.row() >= rowCount() || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString name = field->name();
    try {
        m_dataSet->moveTo(index.row() + 1);
        m_dataSet->edit();
        m_dataSet->field(name).setText(value.toString());
        m_dataSet->post();
        return true;
    } catch (const EAbort&) {
        m_dataSet->cancel();
    } catch (const Exception& e) {
        m_dataSet->cancel();
        emit errorOccurred(e.message());
        return false;
    }
    return false;
}

QVariant DataSetItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    Field* field = fieldAt(section);
    return field ? QVariant(field->displayLabel()) : QVariant();
}

Qt::ItemFlags DataSetItemModel::flags(const QModelIndex& index) const
{
    Field* field = fieldAt(index.column());
    if (!field)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (field->isData() && !field->readOnly())
        f |= Qt::ItemIsEditable;
    return f;
}

void DataSetItemModel::dataSetReset()
{
    beginResetModel();
    endResetModel();
}

void DataSetItemModel::recordChanged(int recNo)
{
    if (recNo < 1 || recNo > rowCount())
        return;
    emit dataChanged(index(recNo - 1, 0), index(recNo - 1, columnCount() - 1));
}

void DataSetItemModel::dataSetDestroyed()
{
    beginResetModel();
    m_dataSet = nullptr;
    endResetModel();
}

} // namespace variz
