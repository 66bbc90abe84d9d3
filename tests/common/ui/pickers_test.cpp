#include "common/ui/datetimetouchmodel.h"
#include "common/ui/tdatetimepickertouch.h"
#include "common/ui/tfrmselectprinter.h"
#include "modaldriver.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace variz;
using variz::test::ModalDriver;

namespace {

const QStringList kPrinters = {QStringLiteral("Cassa"), QStringLiteral("Ufficio"), QStringLiteral("Cucina")};

TEST(TfrmSelectPrinter, OkOnlyAfterAChoiceAndKeysAsButtons)
{
    using Action = std::function<void(TfrmSelectPrinter*)>;
    const auto key = [](int k) {
        return [k](TfrmSelectPrinter* f) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(f, &e);
        };
    };
    const struct
    {
        const char* name;
        int selected;
        std::vector<Action> steps;
        bool confirmed;
        int chosen;
    } cases[] = {
        {"Enter without a choice does nothing, Esc cancels", -1, {key(Qt::Key_Return), key(Qt::Key_Escape)}, false, -1},
        {"a click enables Ok", -1,
         {[](TfrmSelectPrinter* f) {
              EXPECT_FALSE(f->btnOk->isEnabled());
              f->lst->setCurrentRow(2);
              EXPECT_TRUE(f->btnOk->isEnabled());
          },
          key(Qt::Key_Enter)},
         true, 2},
        {"a double click confirms", 1,
         {[](TfrmSelectPrinter* f) { emit f->lst->itemDoubleClicked(f->lst->item(1)); }}, true, 1},
        {"Annulla", 0, {[](TfrmSelectPrinter* f) { f->btnAnnulla->click(); }}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModalDriver driver;
        driver.then([&](QWidget* w) {
            auto* f = static_cast<TfrmSelectPrinter*>(w);
            EXPECT_FALSE(f->chkRich->isVisible());
            EXPECT_EQ(f->pos(), QPoint(30, 40));
            for (const Action& step : c.steps)
                if (f->isVisible())
                    step(f);
            if (f->isVisible()) {
                ADD_FAILURE() << "still open";
                f->reject();
            }
        });
        int chosen = -1;
        bool nonRipetere = true;
        EXPECT_EQ(TfrmSelectPrinter::Esegui(QPoint(30, 40), kPrinters, c.selected, chosen, nonRipetere), c.confirmed);
        EXPECT_EQ(chosen, c.chosen);
        if (c.confirmed)
            EXPECT_FALSE(nonRipetere);
    }
}

TEST(DateTimeTouch, TheChosenTimeRunsAndTakesTheClocksSecondsUnlessTurned)
{
    QDateTime clock(QDate(2026, 3, 2), QTime(9, 15, 42, 500));
    TDateTimeTouchModel m([&clock] { return clock; });
    EXPECT_EQ(m.Data, QDate(2026, 3, 2));
    EXPECT_EQ(m.Ore, 9);
    EXPECT_EQ(m.Minuti, 15);
    EXPECT_EQ(m.CurrentDatetime(), clock);

    m.Cambia(TDateTimeTouchModel::colSecondi, 30);
    EXPECT_EQ(m.Etichetta(), QStringLiteral("02/03/2026 09:15:30"));
    clock = clock.addSecs(5); // 09:15:47
    m.Cambia(TDateTimeTouchModel::colMinuti, 20);
    EXPECT_EQ(m.Etichetta(), QStringLiteral("02/03/2026 09:20:47"));
    EXPECT_EQ(m.CurrentDatetime().time().msec(), 0);
    m.Tick();
    EXPECT_EQ(m.Etichetta(), QStringLiteral("02/03/2026 09:20:48"));
    m.Cambia(TDateTimeTouchModel::colData, QDate(1990, 1, 1), 0); // outside the column: its first day
    EXPECT_EQ(m.Data, QDate(1999, 10, 10));
    m.Risincronizza();
    EXPECT_EQ(m.CurrentDatetime(), clock);
}

TEST(DateTimeTouch, PickerWindowShowsTheColumnsAndGivesTheChoiceOnOk)
{
    test::ensureApplication();
    const QDateTime clock(QDate(2026, 3, 2), QTime(9, 5, 7));
    TDateTimePickerTouch picker(nullptr, [clock] { return clock; });
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Impostare data e ora"));
    EXPECT_EQ(picker.spnMinuti->text(), QStringLiteral("05"));
    picker.spnSecondi->setValue(30);
    EXPECT_EQ(picker.lblCurrentDate->text(), QStringLiteral("02/03/2026 09:05:30"));
    picker.spnSecondi->setValue(0);
    picker.spnSecondi->stepBy(-1); // runs round below 00
    EXPECT_EQ(picker.spnSecondi->text(), QStringLiteral("59"));
    picker.spnOre->setValue(23);
    picker.spnOre->stepBy(1);
    EXPECT_EQ(picker.spnOre->text(), QStringLiteral("00"));
    EXPECT_EQ(picker.CurrentDatetime(), QDateTime(QDate(2026, 3, 2), QTime(0, 5, 7)));

    picker.show();
    for (QPushButton* b : {picker.btnOk, picker.btnAnnulla})
        EXPECT_GE(b->width(), b->sizeHint().width());
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(picker.grab().save(folder + QStringLiteral("/datetimepickertouch.png")));

    TfrmSelectPrinter printers;
    printers.lst->addItems(kPrinters);
    printers.show();
    EXPECT_TRUE(printers.grab().save(folder + QStringLiteral("/selectprinter.png")));
}

} // namespace
