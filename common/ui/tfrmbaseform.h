#pragma once
// TfrmBaseForm: the base of the document windows, lists and dialogs. It sees every key before
// its controls (Enter moves on, Esc closes, Up and Down move between edits, Enter walks the
// columns of grids: the rules of basekeys.h), paints the focused edit, combo or list yellow,
// keeps an empty required edit from being left while the window inserts or edits, and draws
// the selected rows of its grids in one light green.
#include <QDialog>
#include <functional>

class QAbstractItemView;

namespace variz {

class TfrmBaseForm : public QDialog
{
public:
    explicit TfrmBaseForm(QWidget* owner = nullptr);
    ~TfrmBaseForm() override;

    // The colour of selected grid rows, with black text.
    static QColor ColoreRigheSelezionate() { return QColor(192, 255, 192); }
    static void ColoraRigheSelezionate(QAbstractItemView* griglia);
    // Marks an edit whose value may not be left empty while InModifica().
    static void ImpostaObbligatorio(QWidget* edit, bool obbligatorio = true);
    // An edit that takes digits only: other characters are dropped with a beep.
    void SoloCifre(QWidget* edit);

    // Whether the window's record is being inserted or edited (required edits are checked).
    std::function<bool()> InModifica = [] { return false; };
    // The system beep (tests count it).
    std::function<void()> Beep;

protected:
    // Runs once, before the window is first shown: a window without a hint takes its caption
    // as hint; edits, combos and lists get the yellow focus. Derived windows call it first
    // when they override it.
    virtual void FormCreate();
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The key rule of the window for a key delivered to its focused control; true consumes it.
    virtual bool GestisciTasto(QWidget* focus, class QKeyEvent* key);

private:
    bool m_creata = false;
};

} // namespace variz
