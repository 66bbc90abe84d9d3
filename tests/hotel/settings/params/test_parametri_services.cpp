// The settings object's own services on settings held in memory: the tourist-tax object
// made by the registered factory, the program-wide instance, the printer choice with its
// margins, the control codes of text printers and the log folder.
#include "parametrifixture.h"
#include "common/core/errors.h"
#include "common/log/filelogger.h"
#include "hotel/settings/params/elencostampanti.h"
#include "hotel/settings/params/printersystem.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace variz {
namespace {

using test::InMemorySettings;

TParamList List(std::initializer_list<std::pair<const char*, QString>> rows)
{
    TParamList l;
    for (const auto& [k, v] : rows)
        l.Append(QString::fromLatin1(k), v);
    return l;
}

struct FakeTassa : TTassaSoggiornoObject
{
    explicit FakeTassa(int m) : modo(m) {}
    int modo;
};

struct OtherTassa : TTassaSoggiornoObject {};

class HooksGuard
{
public:
    explicit HooksGuard(TParametriHooks h) { SetParametriHooks(std::move(h)); }
    ~HooksGuard() { SetParametriHooks({}); }
};

TEST(ParametriObjects, TouristTaxComesFromTheRegisteredFactoryOnceAndSurvivesRefresh)
{
    InMemorySettings s(List({{"H_TASSA_SOGGIORNO_MODO", "1"}}), {});
    {
        // Without a factory (the settings layer alone) there is no object.
        auto p = s.load(QStringLiteral("Rezu"));
        EXPECT_FALSE(p->TassaSoggiorno);
        EXPECT_EQ(p->TassaSoggiornoAs<FakeTassa>(), nullptr);
    }
    int made = 0;
    TParametriHooks h;
    h.createTassaSoggiorno = [&](const TParametriAzienda& az) {
        ++made;
        return std::make_unique<FakeTassa>(az.GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_MODO"), -1));
    };
    HooksGuard guard(h);
    auto p = s.load(QStringLiteral("Rezu"));
    ASSERT_NE(p->TassaSoggiornoAs<FakeTassa>(), nullptr);
    EXPECT_EQ(p->TassaSoggiornoAs<FakeTassa>()->modo, 1);
    EXPECT_EQ(p->TassaSoggiornoAs<OtherTassa>(), nullptr);
    const TTassaSoggiornoObject* before = p->TassaSoggiorno.get();
    p->Refresh();
    EXPECT_EQ(p->TassaSoggiorno.get(), before);
    EXPECT_EQ(made, 1);
}

TEST(ParametriObjects, ProgramWideInstanceIsClearedByItsDestruction)
{
    InMemorySettings s({}, {});
    EXPECT_EQ(Parametri(), nullptr);
    auto p = s.load(QStringLiteral("Variz"));
    auto other = s.load(QStringLiteral("Variz"));
    SetParametri(p.get());
    EXPECT_EQ(Parametri(), p.get());
    other.reset(); // another object's end leaves the program-wide one alone
    EXPECT_EQ(Parametri(), p.get());
    p.reset();
    EXPECT_EQ(Parametri(), nullptr);
}

class FakePrinters : public IPrinterSystem
{
public:
    QStringList PrinterNames() const override { return {QStringLiteral("Laser"), QStringLiteral("PRN-DEST")}; }
    QString DefaultPrinterName() const override { return QStringLiteral("Laser"); }
    void SetPrinterIndex(int i) override { index = i; }
    int PrinterIndex() const override { return index; }
    int index = -7;
};

class FakeChooser : public IPrinterChooser
{
public:
    QSize ChooserSize() const override { return {200, 100}; }
    QSize ScreenSize() const override { return {1024, 768}; }
    bool Execute(const QPoint&, const QStringList& printers, int sel, int& chosen, bool& nonRip) override
    {
        ++shown;
        selected = sel;
        chosen = int(printers.indexOf(QStringLiteral("Laser")));
        nonRip = false;
        return true;
    }
    int shown = 0;
    int selected = -2;
};

std::unique_ptr<TConfStampante> Printer(const QString& name, const QString& left, const QString& heading)
{
    auto p = std::make_unique<TConfStampante>(name);
    p->SetValues(QStringLiteral("MARGINE_SINISTRO"), left);
    p->SetValues(QStringLiteral("MARGINE_INTEST"), heading);
    return p;
}

class ParametriPrintersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kind sVari (the proformas' destination) prints on PRN-DEST; invoices ask every time.
        settings = std::make_unique<InMemorySettings>(
            TParamList(), List({{"H_Stampe_Proforme", "DEST"}, {"H_Stampe_FattureRicevute", "DEST"},
                                {"H_Stampe_RichiedereFattureRicevute", "si"}}));
        settings->azienda->p_ConfStampanti->Add(Printer(QStringLiteral("PRN-DEST"), QStringLiteral("12"), QStringLiteral("40")));
        settings->azienda->p_ConfStampanti->Add(Printer(QStringLiteral("Laser"), QStringLiteral("3"), QString()));
        SetElencoStampanti(FakePrinters().PrinterNames());
    }
    void TearDown() override { SetElencoStampanti({}); }

    std::unique_ptr<InMemorySettings> settings;
};

TEST_F(ParametriPrintersTest, MarginsOfTheVariousDocumentsPrinterAreReadAtCreation)
{
    auto p = settings->load(QStringLiteral("Rezu"));
    EXPECT_EQ(p->stampanti[sVari], QStringLiteral("PRN-DEST"));
    EXPECT_FLOAT_EQ(p->Fm.sinistro, 12);
    EXPECT_FLOAT_EQ(p->Fm.destro, 10);
    EXPECT_FLOAT_EQ(p->Fm.supfatt, 40);
}

TEST_F(ParametriPrintersTest, ChoiceUsesTheInstalledPrintersAndKeepsTheChoiceForTheRun)
{
    auto p = settings->load(QStringLiteral("Rezu"));
    FakePrinters printers;
    FakeChooser chooser;
    ASSERT_TRUE(p->richiedi_stampanti[sFatture]);
    ASSERT_TRUE(p->scegli_stampante(QRect(10, 10, 50, 20), sFatture, false, printers, chooser));
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(chooser.selected, 1);         // PRN-DEST, the configured one
    EXPECT_EQ(printers.index, 0);           // Laser, the chosen one
    EXPECT_EQ(p->stampanti[sFatture], QStringLiteral("Laser"));
    EXPECT_FLOAT_EQ(p->Fm.sinistro, 3);
    EXPECT_FLOAT_EQ(p->Fm.supfatt, 30);

    // A kind that does not ask: its printer silently, with its margins.
    ASSERT_TRUE(p->scegli_stampante(QRect(), sVari, false, printers, chooser));
    EXPECT_EQ(chooser.shown, 1);
    EXPECT_EQ(printers.index, 1);
    EXPECT_FLOAT_EQ(p->Fm.sinistro, 12);
}

TEST_F(ParametriPrintersTest, SetMarginsKeepsWholeUnitsAndRefusesAPrinterNotConfigured)
{
    auto p = settings->load(QStringLiteral("Rezu"));
    p->Fm = TMarginiStampante{7.4f, 8, 9, 11, 25.6f};
    p->Setmargini_stamp(QStringLiteral("laser")); // names without regard to case
    p->Fm = TMarginiStampante{};
    p->Getmargini_stamp(QStringLiteral("Laser"));
    EXPECT_FLOAT_EQ(p->Fm.sinistro, 7);
    EXPECT_FLOAT_EQ(p->Fm.inferiore, 11);
    EXPECT_FLOAT_EQ(p->Fm.supfatt, 26);
    EXPECT_THROW(p->Setmargini_stamp(QStringLiteral("Sconosciuta")), Exception);
    p->Setmargini_stamp(QString()); // nothing to do
}

class PrinterCodesTest : public ::testing::Test
{
protected:
    void SetUp() override { TPrinterControlCodes::SetFilePath(dir.path() + QStringLiteral("/etc/printers.ini")); }
    void TearDown() override { TPrinterControlCodes::SetFilePath(QString()); }
    QTemporaryDir dir;
};

TEST_F(PrinterCodesTest, CodesAreKeptPerPrinterInTheMachineFile)
{
    InMemorySettings s({}, {});
    auto p = s.load(QStringLiteral("Orlevo"));
    const QString bold = QStringLiteral("\x1b" "G");
    const QString printer = QStringLiteral("\\\\server\\Epson LX");
    EXPECT_TRUE(p->Getcod_stamp(printer, cGrassettoOn).isEmpty());
    p->Setcod_stamp(printer, cGrassettoOn, bold);
    p->Setcod_stamp(printer, cCompressoOn, QStringLiteral("\x0f"));
    EXPECT_EQ(p->Getcod_stamp(printer, cGrassettoOn), bold);
    EXPECT_EQ(p->Getcod_stamp(QStringLiteral("serverEpson LX"), cCompressoOn), QStringLiteral("\x0f"));
    EXPECT_TRUE(p->Getcod_stamp(printer, cGrassettoOff).isEmpty());
    EXPECT_TRUE(p->Getcod_stamp(QStringLiteral("Laser"), cGrassettoOn).isEmpty());

    // The form the raw text printer reads: group "Printers/<name>", values "CS_...".
    const QSettings file(TPrinterControlCodes::FilePath(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Printers/serverEpson LX/CS_BoldOn")).toString(), bold);
    EXPECT_EQ(file.value(QStringLiteral("Printers/serverEpson LX/CS_CondensedOn")).toString(), QStringLiteral("\x0f"));

    p->Setcod_stamp(printer, cGrassettoOn, QString());
    EXPECT_TRUE(p->Getcod_stamp(printer, cGrassettoOn).isEmpty());

    const struct { QString printer; QString value; } refused[] = {
        {printer, QStringLiteral("123456")},
        {printer, QStringLiteral("\x1b\u20ac")},
        {QString(), QStringLiteral("\x1b")},
    };
    for (const auto& r : refused)
        EXPECT_THROW(p->Setcod_stamp(r.printer, cPica, r.value), Exception) << r.value.toStdString();
}

TEST_F(PrinterCodesTest, AFileThatCannotBeWrittenIsReported)
{
    QFile blocker(dir.path() + QStringLiteral("/etc"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_THROW(TPrinterControlCodes::Set(QStringLiteral("Epson"), cPica, QStringLiteral("\x12")), Exception);
}

TEST(ParametriLogRoot, TheWorkstationLogFolderIsTheRootOfTheFeatureLogs)
{
    InMemorySettings set({}, List({{"HR_CartellaLog", "/srv/log/variz"}}));
    set.load(QStringLiteral("Rezu"));
    EXPECT_EQ(TFileLogger::LogRoot(), QStringLiteral("/srv/log/variz"));
    // The company level is not read, and an empty setting brings back the default.
    InMemorySettings company(List({{"HR_CartellaLog", "/altro"}}), {});
    company.load(QStringLiteral("Rezu"));
    EXPECT_EQ(TFileLogger::LogRoot(), TFileLogger::DefaultLogRoot());
}

} // namespace
} // namespace variz
