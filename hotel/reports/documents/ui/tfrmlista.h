#pragma once
// TfrmLista: "Lista anagrafiche", an empty grid that the caller fills; a double-click or
// Enter picks the current row and closes with OK.
#include <QDialog>

class QTableWidget;

namespace variz {

class TfrmLista : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLista(QWidget* parent = nullptr);
    QTableWidget* grd;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace variz
