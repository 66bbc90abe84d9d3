#pragma once
// TfrmSelectPrinter: the small borderless list of printers that opens under the button that
// prints, when a document kind asks for its printer every time. Clicking an entry enables
// "Ok", a double click or Enter confirms, Esc cancels. The box "Non ripetere la domanda" is
// kept hidden and unchecked, so the question comes again at the next print.
#include <QDialog>

class QCheckBox;
class QFrame;
class QListWidget;
class QPushButton;

namespace variz {

class TfrmSelectPrinter : public QDialog
{
public:
    explicit TfrmSelectPrinter(QWidget* owner = nullptr);

    QFrame* bvl = nullptr;
    QListWidget* lst = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QCheckBox* chkRich = nullptr;

    static QSize Dimensione() { return QSize(148, 93); }
    // Shows the list at topLeft (screen coordinates) with the entry selected at first
    // (-1: none, "Ok" disabled until one is picked). True on "Ok", with the entry and the
    // state of the hidden check box.
    static bool Esegui(const QPoint& topLeft, const QStringList& printers, int selected, int& chosen,
                       bool& nonRipetere);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace variz
