#include "hotel/settings/params/confstampanti.h"
#include "hotel/settings/params/printerchoice.h"
#include "hotel/settings/params/printersystem.h"
#include "hotel/settings/params/qtprintersystem.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class FakePrinters : public IPrinterSystem
{
public:
    QStringList PrinterNames() const override { return names; }
    QString DefaultPrinterName() const override { return QStringLiteral("Predefinita"); }
    void SetPrinterIndex(int i) override { index = i; ++sets; }
    int PrinterIndex() const override { return index; }
    QStringList names{QStringLiteral("Laser"), QStringLiteral("Epson")};
    int index = -7;
    int sets = 0;
};

class FakeChooser : public IPrinterChooser
{
public:
    QSize ChooserSize() const override { return {200, 100}; }
    QSize ScreenSize() const override { return {1024, 768}; }
    bool Execute(const QPoint& topLeft, const QStringList& printers, int sel, int& chosen, bool& nonRip) override
    {
        ++shown;
        at = topLeft;
        list = printers;
        selected = sel;
        chosen = pick;
        nonRip = false;
        return confirm;
    }
    int shown = 0;
    QPoint at;
    QStringList list;
    int selected = -2;
    int pick = 1;
    bool confirm = true;
};

class PrinterChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto epson = std::make_unique<TConfStampante>(QStringLiteral("Epson"));
        epson->SetValues(QStringLiteral("MARGINE_SINISTRO"), QStringLiteral("12"));
        epson->SetValues(QStringLiteral("MARGINE_DESTRO"), QStringLiteral("7,5"));
        epson->SetValues(QStringLiteral("MARGINE_SUPERIORE"), QStringLiteral("abc"));
        epson->SetValues(QStringLiteral("MARGINE_INTEST"), QStringLiteral("1.5"));
        conf.Add(std::move(epson));
        auto missing = std::make_unique<TConfStampante>(QStringLiteral("Vecchia"));
        missing->SetValues(QStringLiteral("MARGINE_SINISTRO"), QStringLiteral("4"));
        conf.Add(std::move(missing));
        stampanti.fill(QString());
        richiedi.fill(false);
    }

    bool choose(int kind, bool force)
    {
        TPrinterChoiceState state{printers.names, stampanti, richiedi, fm};
        return ScegliStampante(state, QRect(100, 50, 80, 30), kind, force, printers, chooser, &conf);
    }

    TConfStampanti conf;
    FakePrinters printers;
    FakeChooser chooser;
    TStampantiArray stampanti;
    TRichiediStampantiArray richiedi;
    TMarginiStampante fm;
};

TEST_F(PrinterChoiceTest, MarginsFromThePrinterConfiguration)
{
    Getmargini_stamp(&conf, QStringLiteral("epson"), fm);
    EXPECT_FLOAT_EQ(fm.sinistro, 12);
    EXPECT_FLOAT_EQ(fm.destro, 7.5f);
    EXPECT_FLOAT_EQ(fm.superiore, 10);   // not a number
    EXPECT_FLOAT_EQ(fm.inferiore, 10);   // missing
    EXPECT_FLOAT_EQ(fm.supfatt, 30);     // "1.5" is not an Italian number
    // An empty name keeps the margins; a printer not configured gives 10 for all five.
    fm.sinistro = 3;
    Getmargini_stamp(&conf, QString(), fm);
    EXPECT_FLOAT_EQ(fm.sinistro, 3);
    Getmargini_stamp(&conf, QStringLiteral("Nessuna"), fm);
    EXPECT_FLOAT_EQ(fm.sinistro, 10);
    EXPECT_FLOAT_EQ(fm.supfatt, 10);
}

TEST_F(PrinterChoiceTest, ConfiguredPrinterIsUsedSilently)
{
    stampanti[sFatture] = QStringLiteral("Epson");
    EXPECT_TRUE(choose(sFatture, false));
    EXPECT_EQ(chooser.shown, 0);
    EXPECT_EQ(printers.index, 1);
    EXPECT_EQ(printers.CurrentPrinterName(), QStringLiteral("Epson"));
    EXPECT_FLOAT_EQ(fm.sinistro, 12);
}

TEST_F(PrinterChoiceTest, MissingPrinterAsksOrFallsBackToTheDefault)
{
    stampanti[sSchedine] = QStringLiteral("Vecchia");
    // Forced: the system's default printer, with the missing printer's margins.
    EXPECT_TRUE(choose(sSchedine, true));
    EXPECT_EQ(chooser.shown, 0);
    EXPECT_EQ(printers.index, -1);
    EXPECT_EQ(printers.CurrentPrinterName(), QStringLiteral("Predefinita"));
    EXPECT_FLOAT_EQ(fm.sinistro, 4);

    // Not forced: the chooser opens with nothing selected; the choice is kept for the run
    // and the next print asks again with it selected.
    richiedi[sSchedine] = false;
    EXPECT_TRUE(choose(sSchedine, false));
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(chooser.selected, -1);
    EXPECT_EQ(chooser.at, QPoint(100, 80));
    EXPECT_EQ(stampanti[sSchedine], QStringLiteral("Epson"));
    EXPECT_TRUE(richiedi[sSchedine]);
    EXPECT_EQ(printers.index, 1);
    EXPECT_FLOAT_EQ(fm.sinistro, 12);

    chooser.confirm = false;
    printers.sets = 0;
    EXPECT_FALSE(choose(sSchedine, false));
    EXPECT_EQ(chooser.shown, 2);
    EXPECT_EQ(chooser.selected, 1);
    EXPECT_EQ(printers.sets, 0);
    EXPECT_EQ(stampanti[sSchedine], QStringLiteral("Epson"));
}

TEST_F(PrinterChoiceTest, ChooserStaysOnTheScreen)
{
    const struct { QRect control; QPoint expected; } cases[] = {
        {QRect(100, 50, 80, 30), QPoint(100, 80)},
        {QRect(950, 50, 70, 30), QPoint(824, 80)},     // right edge
        {QRect(100, 700, 80, 30), QPoint(100, 668)},   // bottom edge
        {QRect(1000, 740, 20, 20), QPoint(824, 668)},  // both
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceChooser(c.control, QSize(200, 100), QSize(1024, 768)), c.expected);
}

} // namespace

TEST(QtPrinterSystemTest, ListsTheSystemQueuesAndSelectsByIndex)
{
    TQtPrinterSystem printers;
    const QStringList names = printers.PrinterNames();
    EXPECT_EQ(printers.PrinterIndex(), -1);
    EXPECT_EQ(printers.CurrentPrinterName(), printers.DefaultPrinterName());
    printers.SetPrinterIndex(int(names.size()));  // past the list: the default printer
    EXPECT_EQ(printers.CurrentPrinterName(), printers.DefaultPrinterName());
    if (!names.isEmpty()) {
        printers.SetPrinterIndex(0);
        EXPECT_EQ(printers.CurrentPrinterName(), names.first());
    }
}
