#include "common/ui/basekeys.h"
#include "common/ui/itemviewnavigation.h"
#include "common/ui/tfrmbasedialogs.h"
#include "common/ui/tfrmbasemdichild.h"
#include "modaldriver.h"
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(BaseKeys, TheKeyTableByFocusedControl)
{
    using C = TControlloFocus;
    using A = TAzioneTasto;
    const struct
    {
        int key;
        Qt::KeyboardModifiers mod;
        TStatoFocus stato;
        A azione;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, {C::GrigliaDati, false, false, false}, A::ColonnaSuccessiva},
        {Qt::Key_Enter, Qt::KeypadModifier, {C::GrigliaDati, false, false, false}, A::ColonnaSuccessiva},
        {Qt::Key_Return, Qt::NoModifier, {C::GrigliaDati, true, false, false}, A::Consuma},
        {Qt::Key_Escape, Qt::NoModifier, {C::GrigliaDati, false, true, false}, A::Nessuna},
        {Qt::Key_Escape, Qt::NoModifier, {C::GrigliaDati, false, false, false}, A::Chiudi},
        {Qt::Key_Return, Qt::NoModifier, {C::GrigliaTesto, false, false, false}, A::CellaSuccessiva},
        {Qt::Key_Backspace, Qt::NoModifier, {C::ComboLookup, false, false, false}, A::SvuotaLookup},
        {Qt::Key_Return, Qt::NoModifier, {C::ComboLookup, false, false, true}, A::Nessuna},
        {Qt::Key_Return, Qt::NoModifier, {C::ComboLookup, false, false, false}, A::Successivo},
        {Qt::Key_Return, Qt::NoModifier, {C::Altro, false, false, false}, A::Successivo},
        {Qt::Key_Escape, Qt::NoModifier, {C::Edit, false, false, false}, A::Chiudi},
        {Qt::Key_Up, Qt::NoModifier, {C::Edit, false, false, false}, A::Precedente},
        {Qt::Key_Down, Qt::NoModifier, {C::Edit, false, false, false}, A::Successivo},
        {Qt::Key_Down, Qt::NoModifier, {C::Altro, false, false, false}, A::Nessuna},
        {Qt::Key_Return, Qt::ControlModifier, {C::Altro, false, false, false}, A::Nessuna},
        {Qt::Key_Escape, Qt::ShiftModifier, {C::Edit, false, false, false}, A::Nessuna},
        {Qt::Key_Escape, Qt::AltModifier, {C::GrigliaDati, false, false, false}, A::Nessuna},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AzioneTastoBase(c.key, c.mod, c.stato), c.azione) << c.key << " " << int(c.stato.controllo);
    for (const auto& [ch, ok] : std::initializer_list<std::pair<QChar, bool>>{
             {QLatin1Char('0'), true}, {QLatin1Char('9'), true}, {QChar(8), true}, {QLatin1Char('a'), false},
             {QLatin1Char(','), false}, {QChar(0x00B2), false}})
        EXPECT_EQ(AccettaCifra(ch), ok) << int(ch.unicode());
}

TEST(BaseKeys, TextGridEnterWalksRowsThenLeaves)
{
    const struct
    {
        int riga, colonna;
        bool resta;
        int rigaDopo, colonnaDopo;
    } cases[] = {{0, 0, true, 0, 1}, {0, 3, true, 1, 1}, {2, 2, true, 2, 3}, {2, 3, false, 2, 3}};
    for (const auto& c : cases) {
        int riga = c.riga, colonna = c.colonna;
        EXPECT_EQ(GrigliaTestoEnter(3, 4, 1, riga, colonna), c.resta);
        EXPECT_EQ(riga, c.rigaDopo);
        EXPECT_EQ(colonna, c.colonnaDopo);
    }
}

// A table view on a plain model: rows x 4 columns, column 1 hidden, column 2 read-only.
class GridWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setColumnCount(4);
        for (int r = 0; r < 3; ++r) {
            QList<QStandardItem*> row;
            for (int c = 0; c < 4; ++c) {
                auto* item = new QStandardItem(QString::number(r * 10 + c));
                if (c == 2)
                    item->setEditable(false);
                row << item;
            }
            model.appendRow(row);
        }
        view.setModel(&model);
        view.setColumnHidden(1, true);
    }
    struct Application
    {
        Application() { test::ensureApplication(); }
    } app; // before any widget
    QStandardItemModel model;
    QTableView view;
};

TEST_F(GridWalk, EnterSkipsHiddenAndReadOnlyColumnsAndAppendsPastTheLastRecord)
{
    TItemViewNavigation nav(view);
    view.setCurrentIndex(model.index(0, 0));
    GrigliaEnter(nav);
    EXPECT_EQ(view.currentIndex(), model.index(0, 3));
    GrigliaEnter(nav);
    EXPECT_EQ(view.currentIndex(), model.index(1, 0));

    view.setCurrentIndex(model.index(2, 3));
    GrigliaEnter(nav);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(view.currentIndex(), model.index(3, 0));
}

TEST_F(GridWalk, AReadOnlyGridPassesEveryColumnOnceAndStopsOneRecordDown)
{
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    TItemViewNavigation nav(view);
    view.setCurrentIndex(model.index(0, 2));
    GrigliaEnter(nav);
    EXPECT_EQ(view.currentIndex(), model.index(1, 2));
    // At the last record of a read-only grid nothing is appended.
    view.setCurrentIndex(model.index(2, 2));
    GrigliaEnter(nav);
    EXPECT_EQ(model.rowCount(), 3);
}

// A dialog with two edits and a grid.
class BaseWindow : public ::testing::Test
{
protected:
    BaseWindow()
    {
        test::ensureApplication();
        w = new TfrmBaseDialogs;
        w->setWindowTitle(QStringLiteral("Prova"));
        auto* layout = new QVBoxLayout(w);
        first = new QLineEdit(w);
        second = new QLineEdit(w);
        grid = new QTableView(w);
        model.setColumnCount(2);
        model.appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem(QStringLiteral("b"))});
        grid->setModel(&model);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(grid);
        w->Beep = [this] { ++beeps; };
        w->show();
        w->activateWindow();
        first->setFocus();
        QApplication::processEvents();
    }
    ~BaseWindow() override { delete w; }

    static void press(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {})
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent e(QEvent::KeyPress, key, mod, text);
        QApplication::sendEvent(target, &e);
        QApplication::processEvents();
    }

    QStandardItemModel model;
    TfrmBaseDialogs* w = nullptr;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QTableView* grid = nullptr;
    int beeps = 0;
};

TEST_F(BaseWindow, EnterAndArrowsMoveTheFocusAndEscCloses)
{
    EXPECT_EQ(w->toolTip(), QStringLiteral("Prova"));
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(255, 255, 0));
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_NE(first->palette().color(QPalette::Base), QColor(255, 255, 0));
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), first);
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), first);
    press(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(w->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(BaseWindow, TheCaretGoesToTheEndOfAPlainEditAndToTheStartOfAMaskedOne)
{
    first->setText(QStringLiteral("Rossi"));
    second->setInputMask(QStringLiteral("99/99/9999"));
    second->setText(QStringLiteral("01022026"));
    second->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(second->cursorPosition(), 0);
    first->setCursorPosition(0);
    first->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(first->cursorPosition(), 5);
}

TEST_F(BaseWindow, EscWhileAGridCellIsEditedCancelsTheEditOnly)
{
    grid->setFocus();
    grid->setCurrentIndex(model.index(0, 0));
    grid->edit(model.index(0, 0));
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), grid); // the cell editor
    press(Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grid);
    press(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(BaseWindow, RequiredEditsAndDigitOnlyEdits)
{
    TfrmBaseForm::ImpostaObbligatorio(first);
    press(Qt::Key_Return); // not editing: free to leave
    EXPECT_EQ(QApplication::focusWidget(), second);
    EXPECT_EQ(beeps, 0);

    bool editing = true;
    w->InModifica = [&editing] { return editing; };
    first->setFocus();
    QApplication::processEvents();
    press(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(QApplication::focusWidget(), first);

    editing = false;
    w->SoloCifre(second);
    second->setFocus();
    QApplication::processEvents();
    press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    press(Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    EXPECT_EQ(second->text(), QStringLiteral("4"));
    EXPECT_EQ(beeps, 2);
}

TEST(BaseMDIChild, PlacementIsKeptPerEditionAndClassUnlessCreatedHidden)
{
    test::ensureApplication();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("user.ini"));
    TfrmBaseMDIChild::SetFilePlacement(file);
    TfrmBaseMDIChild::SetEdizione(QStringLiteral("Variz"));

    auto* first = new TfrmBaseMDIChild(QStringLiteral("TfrmContab"), false);
    first->show();
    first->setGeometry(140, 120, 420, 310);
    QApplication::processEvents();
    first->close(); // frees it
    QApplication::processEvents();
    QSettings saved(file, QSettings::IniFormat);
    EXPECT_TRUE(saved.contains(QStringLiteral("Placement/Variz/TfrmContab/Geometry")));

    TfrmBaseMDIChild again(QStringLiteral("TfrmContab"), false);
    again.setAttribute(Qt::WA_DeleteOnClose, false);
    again.show();
    QApplication::processEvents();
    EXPECT_EQ(again.size(), QSize(420, 310));

    // Created hidden: off screen, not placed, and leaves nothing behind.
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    {
        TfrmBaseMDIChild hidden(QStringLiteral("TfrmNascosta"), true);
        hidden.setAttribute(Qt::WA_DeleteOnClose, false);
        hidden.show();
        QApplication::processEvents();
        EXPECT_EQ(hidden.x(), screenWidth + 1);
        EXPECT_TRUE(hidden.Hidden());
    }
    QSettings after(file, QSettings::IniFormat);
    EXPECT_FALSE(after.contains(QStringLiteral("Placement/Variz/TfrmNascosta/Geometry")));
    TfrmBaseMDIChild::SetFilePlacement({});
}

} // namespace
