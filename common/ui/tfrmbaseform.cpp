#include "common/ui/tfrmbaseform.h"
#include "common/ui/basekeys.h"
#include "common/ui/itemviewnavigation.h"
#include "common/ui/yellowfocus.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace variz {

namespace {

const char* const kObbligatorio = "variz_obbligatorio";
const char* const kSoloCifre = "variz_solocifre";

// The grid a focused widget belongs to: the grid itself, or the grid whose cell it edits.
QAbstractItemView* GrigliaDi(QWidget* w, bool& inModifica)
{
    inModifica = false;
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(p)) {
            inModifica = p != w;
            return view;
        }
    }
    return nullptr;
}

} // namespace

TfrmBaseForm::TfrmBaseForm(QWidget* owner)
    : QDialog(owner)
    , Beep([] { QApplication::beep(); })
{
    // Key preview: the window sees its controls' keys first.
    qApp->installEventFilter(this);
}

TfrmBaseForm::~TfrmBaseForm()
{
    qApp->removeEventFilter(this);
}

void TfrmBaseForm::ColoraRigheSelezionate(QAbstractItemView* griglia)
{
    QPalette p = griglia->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Highlight, ColoreRigheSelezionate());
        p.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    griglia->setPalette(p);
}

void TfrmBaseForm::ImpostaObbligatorio(QWidget* edit, bool obbligatorio)
{
    edit->setProperty(kObbligatorio, obbligatorio);
}

void TfrmBaseForm::SoloCifre(QWidget* edit)
{
    edit->setProperty(kSoloCifre, true);
}

void TfrmBaseForm::FormCreate()
{
    if (toolTip().isEmpty())
        setToolTip(windowTitle());
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool lineEdit = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget());
        if (lineEdit || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w))
            PaintYellowOnFocus(w);
    }
    for (QAbstractItemView* griglia : findChildren<QAbstractItemView*>())
        ColoraRigheSelezionate(griglia);
}

void TfrmBaseForm::showEvent(QShowEvent* event)
{
    if (!m_creata) {
        m_creata = true;
        FormCreate();
    }
    QDialog::showEvent(event);
}

bool TfrmBaseForm::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return QDialog::eventFilter(watched, event);
    switch (type) {
    case QEvent::KeyPress:
        // Only the delivery to the focused control, not its propagation to the parents.
        if (w == QApplication::focusWidget())
            return GestisciTasto(w, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::FocusIn:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            QTimer::singleShot(0, edit, [edit] {
                // A masked edit starts at the beginning; a plain one that did not select its
                // text on entry puts the caret after the last character.
                if (!edit->inputMask().isEmpty())
                    edit->setCursorPosition(0);
                else if (!edit->hasSelectedText())
                    edit->setCursorPosition(int(edit->text().size()));
            });
        break;
    case QEvent::FocusOut:
        if (auto* edit = qobject_cast<QLineEdit*>(w);
            edit && edit->property(kObbligatorio).toBool() && edit->text().isEmpty() && InModifica && InModifica()) {
            Beep();
            QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmBaseForm::GestisciTasto(QWidget* focus, QKeyEvent* key)
{
    if (focus->property(kSoloCifre).toBool() && !key->text().isEmpty() && !AccettaCifra(key->text().at(0))) {
        Beep();
        return true;
    }

    TStatoFocus stato;
    bool inModifica = false;
    QAbstractItemView* griglia = GrigliaDi(focus, inModifica);
    if (qobject_cast<QTableWidget*>(griglia)) {
        stato.controllo = TControlloFocus::GrigliaTesto;
    } else if (griglia) {
        stato.controllo = TControlloFocus::GrigliaDati;
        stato.righeIntere = griglia->selectionBehavior() == QAbstractItemView::SelectRows;
        stato.inModifica = inModifica;
    } else if (qobject_cast<QLineEdit*>(focus) && !qobject_cast<QComboBox*>(focus->parentWidget())) {
        stato.controllo = TControlloFocus::Edit;
    }

    switch (AzioneTastoBase(key->key(), key->modifiers(), stato)) {
    case TAzioneTasto::Nessuna:
    case TAzioneTasto::SvuotaLookup: // no data-aware lookup combos in this layer
        return false;
    case TAzioneTasto::Consuma:
        return true;
    case TAzioneTasto::ColonnaSuccessiva:
        if (auto* tabella = qobject_cast<QTableView*>(griglia)) {
            if (inModifica)
                tabella->setFocus(); // the editor hands its value to the model as it loses the focus
            TItemViewNavigation navigazione(*tabella);
            GrigliaEnter(navigazione);
        }
        return true;
    case TAzioneTasto::CellaSuccessiva: {
        auto* tabella = static_cast<QTableWidget*>(griglia);
        int riga = qMax(0, tabella->currentRow()), colonna = qMax(0, tabella->currentColumn());
        if (inModifica)
            tabella->setFocus();
        if (GrigliaTestoEnter(tabella->rowCount(), tabella->columnCount(), 0, riga, colonna))
            tabella->setCurrentCell(riga, colonna);
        else
            focusNextChild();
        return true;
    }
    case TAzioneTasto::Successivo:
        focusNextChild();
        return true;
    case TAzioneTasto::Precedente:
        focusPreviousChild();
        return true;
    case TAzioneTasto::Chiudi:
        close();
        return true;
    }
    return false;
}

} // namespace variz
