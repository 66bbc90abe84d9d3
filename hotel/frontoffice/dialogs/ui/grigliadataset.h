#pragma once
// TGrigliaDataSet: a grid over a table of the data module in which a row is typed cell by cell
// and stored when the cursor leaves it (or when the window asks), as the agency dialogs edit
// their vouchers and allotments. A refused row keeps the cursor on it with the error shown.
#include "common/db/datasetitemmodel.h"
#include <QStringList>
#include <QTableView>

namespace variz {

class TGrigliaDataSet : public QTableView
{
public:
    // Only the named fields are shown, in the dataset's field order.
    TGrigliaDataSet(DataSet& ds, const QStringList& campiVisibili, QWidget* parent);

    DataSet& dataSet() { return m_ds; }
    // The column of a field (-1 when not shown).
    int colonna(const QString& campo) const;
    // Stores the row being typed; false (error shown, cursor kept) when refused.
    bool RegistraRiga();
    // The grid's column the user just left, for the dialog's checks (-1 none).
    std::function<bool(int colonnaLasciata)> onColonnaLasciata;

private:
    class Modello;
    DataSet& m_ds;
    Modello* m_modello;
    bool m_inCorrezione = false;   // the cursor is being moved back by a check
};

} // namespace variz
