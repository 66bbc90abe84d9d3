#pragma once
// DataSetItemModel: a Qt table model over any DataSet, for grids. One row per record of the
// dataset (after its filter), one column per field. The display role is the field's
// display text and the edit role its edit text, both through onGetText; the header is the
// field's display label. Setting the edit role moves the dataset to the row, edits it,
// assigns the text through onSetText and posts, so every rule of the dataset runs. A
// silent abort (EAbort) rejects the edit quietly; any other error rejects it and is
// reported through errorOccurred with its message, for the window to show. Either way the
// dataset is back in browse mode.
#include "common/db/dataset.h"
#include <QAbstractTableModel>

namespace variz {

class DataSetItemModel : public QAbstractTableModel, private DataSetObserver
{
    Q_OBJECT

public:
    explicit DataSetItemModel(DataSet& dataSet, QObject* parent = nullptr);
    ~DataSetItemModel() override;

    DataSet* dataSet() const { return m_dataSet; }
    // The field shown in a column (nullptr when out of range or the dataset is gone).
    Field* fieldAt(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void errorOccurred(const QString& message);

private:
    void dataSetReset() override;
    void recordChanged(int recNo) override;
    void dataSetDestroyed() override;

    DataSet* m_dataSet;
};

} // namespace variz
