// Where layouts come from (the report folder before the file store), the generic text
// report, the list-report base with the user-log print, and the templates of kind 28.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbfilesystem.h"
#include "common/reports/reportoutput.h"
#include "common/reports/reportprogramsettings.h"
#include "common/reports/reportstore.h"
#include "common/reports/reporttemplates.h"
#include "common/reports/stampareportgenerico.h"
#include "common/reports/tdmreport.h"
#include "common/reports/trptstampalog.h"
#include "hotel/settings/schema/schemafixture.h"
#include "reporttestsupport.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

const Variant Null = Variant::null();

QString MessageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("<nessun errore>");
}

// A layout whose master band prints "prefix [LINEA]".
QByteArray LineLayout(const QString& prefix)
{
    ReportLayout l;
    l.masterSource = QStringLiteral("ReportGenerico");
    ReportItem it;
    it.width = 150;
    it.height = 5;
    it.text = prefix + QStringLiteral(" [LINEA]");
    l.master = {5, {it}};
    return l.toJson();
}

class ReportStoreTest : public ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        ConfigurationDbFixture::SetUp();
        EnsureGuiApp();
        conn().executeImmediate(QStringLiteral("DELETE FROM DBFILESYSTEM"));
        ASSERT_TRUE(m_home.isValid());
        m_savedXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        QDir().mkpath(ReportFolder());
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_savedXdg);
        SetReportProgramSettingsHook({});
        ConfigurationDbFixture::TearDown();
    }

    void writeFolderFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(ReportPath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A generic report printing through a recorder; the destination "Bar" has printer "Cassa".
    TStampaReportGenerico generico(TDBFileSystem* fs, QStringList installed = {QStringLiteral("Cassa")})
    {
        TStampaReportGenerico::Hooks h;
        h.store = [fs] { return fs; };
        h.printerForDest = [](const QString& d) { return d == u"Bar" ? QStringLiteral("Cassa") : QString(); };
        h.installedPrinters = [installed] { return installed; };
        h.print = [this](const ReportDocument& pages, const QString& printer, bool dialog) {
            printed = pages;
            printedOn = printer;
            printDialog = dialog;
        };
        h.preview = [this](const ReportDocument& pages, const QString& printer, bool) {
            previewed = pages;
            printedOn = printer;
        };
        return TStampaReportGenerico(h);
    }

    static QStringList AllTexts(const ReportDocument& pages)
    {
        QStringList l;
        for (const ReportPage& p : pages)
            l << p.texts();
        return l;
    }

    QTemporaryDir m_home;
    QByteArray m_savedXdg;
    ReportDocument printed, previewed;
    QString printedOn;
    bool printDialog = false;
};

TEST_F(ReportStoreTest, LayoutComesFromTheFolderFirstThenTheStoreElseItIsNotFound)
{
    TDBFileSystem fs(conn());
    fs.setAzienda(Null);
    fs.setPostazione(QStringLiteral("2"));
    const QString name = QStringLiteral("Elenco.vrp");
    EXPECT_EQ(MessageOf([&] { ReadReportLayout(name, &fs); }),
              QStringLiteral("Report ") + m_home.path() + QStringLiteral("/variz/reports/1/Elenco.vrp non trovato"));

    // The shared copy of the store serves the workstation.
    fs.SaveDBFile(name, Null, Null, 28, LineLayout(QStringLiteral("store")), false);
    EXPECT_EQ(LoadReportLayout(name, &fs).master.items[0].text, QStringLiteral("store [LINEA]"));
    writeFolderFile(name, LineLayout(QStringLiteral("cartella")));
    EXPECT_EQ(LoadReportLayout(name, &fs).master.items[0].text, QStringLiteral("cartella [LINEA]"));
    EXPECT_EQ(LoadReportLayout(name, nullptr).master.items[0].text, QStringLiteral("cartella [LINEA]"));
}

TEST_F(ReportStoreTest, GenericReportPrintsItsLinesThroughTheChosenLayout)
{
    TDBFileSystem fs(conn());
    fs.setAzienda(Null);
    fs.setPostazione(Null);
    auto g = generico(&fs);
    const QStringList lines{QStringLiteral("Prima riga"), QString(), QStringLiteral("Terza [non un'espressione]")};

    // No default layout anywhere: the built-in one.
    g.StampaReportGenerico(lines, QStringLiteral("Bar"), false, QString(), true);
    EXPECT_EQ(AllTexts(printed), lines);
    EXPECT_EQ(printedOn, QStringLiteral("Cassa"));
    EXPECT_TRUE(printDialog);

    // The default layout of the store, then a custom one of the folder.
    fs.SaveDBFile(TStampaReportGenerico::DefaultLayoutName(), Null, Null, 28, LineLayout(QStringLiteral("D")), false);
    g.StampaReportGenerico({QStringLiteral("x")}, QStringLiteral("Bar"), false, QString(), false);
    EXPECT_EQ(AllTexts(printed), QStringList{QStringLiteral("D x")});
    writeFolderFile(QStringLiteral("Mio.vrp"), LineLayout(QStringLiteral("M")));
    g.StampaReportGenerico({QStringLiteral("y")}, QStringLiteral("Bar"), false, QStringLiteral("Mio.vrp"), false);
    EXPECT_EQ(AllTexts(printed), QStringList{QStringLiteral("M y")});

    // With the preview the destination is ignored: the first installed printer.
    g.StampaReportGenerico({}, QStringLiteral("Nessuna"), true, QString(), false);
    EXPECT_EQ(g.cdsReportGenerico().rowCount(), 0);
    EXPECT_EQ(previewed.size(), 1u);
    EXPECT_EQ(printedOn, QStringLiteral("Cassa"));
}

TEST_F(ReportStoreTest, GenericReportRefusals)
{
    TDBFileSystem fs(conn());
    fs.setAzienda(Null);
    fs.setPostazione(Null);
    fs.SaveDBFile(TStampaReportGenerico::DefaultLayoutName(), Null, Null, 28, LineLayout(QStringLiteral("D")), false);
    auto g = generico(&fs);
    struct Case
    {
        QString dest, custom, message;
        QStringList installed;
    };
    const Case cases[] = {
        // A missing custom layout even though the default exists; the lines are in already.
        {QStringLiteral("Bar"), QStringLiteral("Manca.vrp"),
         QStringLiteral("Report ") + ReportPath(QStringLiteral("Manca.vrp")) + QStringLiteral(" non trovato"),
         {QStringLiteral("Cassa")}},
        {QStringLiteral("Cucina"), QString(), QStringLiteral("Nessuna stampante installata per la destinazione \"Cucina\""),
         {QStringLiteral("Cassa")}},
        {QStringLiteral("Bar"), QString(), QStringLiteral("Nessuna stampante installata per la destinazione \"Bar\""),
         {QStringLiteral("Altra")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto gc = generico(&fs, c.installed);
        printed.clear();
        EXPECT_EQ(MessageOf([&] { gc.StampaReportGenerico({QStringLiteral("a")}, c.dest, false, c.custom, false); }),
                  c.message);
        EXPECT_TRUE(printed.empty());
        EXPECT_EQ(gc.cdsReportGenerico().rowCount(), 1);
    }
}

TEST_F(ReportStoreTest, LogPrintOnTheListBaseWithTheSettingsMargins)
{
    SetReportProgramSettingsHook([] {
        TReportProgramSettings s;
        s.margini = TMarginiReport{12, 8, 14, 16};
        s.ragioneSociale = QStringLiteral("Hotel Bellavista");
        return s;
    });
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("%1 accesso dell'utente mario alla scheda prenotazioni numero %1").arg(i);
    lines << QString(QStringLiteral("lunga ")).repeated(80);

    TrptStampaLog rpt;
    EXPECT_DOUBLE_EQ(rpt.rpt.marginLeft, 12);
    EXPECT_DOUBLE_EQ(rpt.rpt.marginRight, 8);
    EXPECT_DOUBLE_EQ(rpt.rpt.marginTop, 14);
    EXPECT_DOUBLE_EQ(rpt.rpt.marginBottom, 16);
    rpt.setTitolo(QStringLiteral("Rapporto: Attività utenti - 14/03/2025"));
    rpt.list = &lines;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    rpt.SaveToPdf(pdf);
    EXPECT_EQ(rpt.Fline, int(lines.size()));

    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfPageText(pdf, p);
        EXPECT_TRUE(text.contains(QStringLiteral("Hotel Bellavista")));
        EXPECT_TRUE(text.contains(QStringLiteral("Stampato il ")));
        EXPECT_TRUE(text.contains(QStringLiteral("Pagina %1").arg(p)));
        EXPECT_EQ(text.contains(QStringLiteral("Rapporto: Attività utenti")), p == 1);
    }
    EXPECT_TRUE(PdfPageText(pdf, pages).contains(QStringLiteral("lunga lunga")));
    const QString shots = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(shots);
    EXPECT_TRUE(rpt.Prepare().front().toImage(100).save(shots + QStringLiteral("/report-stampalog-p1.png")));

    // A layout with fixed margins keeps its right and top ones.
    struct Fixed : TrptBase
    {
        Fixed()
        {
            rpt.fixedMargins = true;
            rpt.marginRight = rpt.marginTop = 3;
            FormCreate();
        }
    } fixed;
    EXPECT_DOUBLE_EQ(fixed.rpt.marginLeft, 12);
    EXPECT_DOUBLE_EQ(fixed.rpt.marginBottom, 16);
    EXPECT_DOUBLE_EQ(fixed.rpt.marginRight, 3);
    EXPECT_DOUBLE_EQ(fixed.rpt.marginTop, 3);
}

// A load dialog that answers as a user would.
struct LoadAnswer : ITemplateLoadDialog
{
    QString choose, ext;
    int tipo = -1;
    QStringList shown;
    bool Execute(const QStringList& list, QString& db, QString& e, int& t) override
    {
        shown = list;
        db = choose;
        e = ext;
        t = tipo;
        return true;
    }
};

struct SaveAnswer : ITemplateSaveDialog
{
    QString typed, ext;
    QString shownName;
    bool shownLocal = false;
    bool Execute(const QString& nome, bool& locale, const QString&, QString& db, QString& e) override
    {
        shownName = nome;
        shownLocal = locale;
        db = typed.isEmpty() ? QString() : PulisciNomeReport(typed);
        e = ext.isEmpty() ? QString() : NomeFileEsternoReport(ext);
        return true;
    }
};

TEST_F(ReportStoreTest, TemplatesListLoadAndSaveByWorkstation)
{
    const QString az = QStringLiteral("Spiaggia Blu");
    conn().executeImmediate(QStringLiteral("DELETE FROM DBFILESYSTEM"));
    TDBFileSystem fs(conn());
    fs.setAzienda(Variant(az));
    fs.setPostazione(QStringLiteral("3"));
    fs.SaveDBFile(QStringLiteral("Ricevuta"), Variant(az), Null, 28, LineLayout(QStringLiteral("A")), false);
    fs.SaveDBFile(QStringLiteral("Ricevuta"), Variant(az), QStringLiteral("3"), 28, LineLayout(QStringLiteral("P")), false);
    fs.SaveDBFile(QStringLiteral("Altrui"), Variant(az), QStringLiteral("9"), 28, LineLayout(QStringLiteral("X")), false);
    fs.SaveDBFile(QStringLiteral("NonReport"), Variant(az), Null, 5, QByteArray("x"), false);
    // The store's order: the shared copy (workstation NULL) first.
    EXPECT_EQ(ElencoReportDB(fs), (QStringList{QStringLiteral("(A) Ricevuta"), QStringLiteral("(P) Ricevuta")}));

    TdmReport dm;
    LoadAnswer load;
    load.choose = QStringLiteral("(P) Ricevuta");
    // No type chosen: the template loads, then the binding refuses.
    EXPECT_EQ(MessageOf([&] { dm.frxDesignerLoadReport(fs, load); }), QStringLiteral("Parametri non specificati"));
    EXPECT_EQ(dm.frxReport.master.items[0].text, QStringLiteral("P [LINEA]"));
    load.choose = QStringLiteral("(A) Ricevuta");
    load.tipo = 7;
    EXPECT_TRUE(dm.frxDesignerLoadReport(fs, load));
    EXPECT_EQ(dm.frxReport.master.items[0].text, QStringLiteral("A [LINEA]"));
    EXPECT_EQ(dm.reportFileName, QStringLiteral("(A) Ricevuta"));
    EXPECT_EQ(dm.dataSources.keys(), (QStringList{QStringLiteral("DatiPerRisorsa"), QStringLiteral("DatiTotali")}));

    // Saved again under a typed name with forbidden characters, for the whole company.
    SaveAnswer save;
    save.typed = QStringLiteral("a/b:c");
    auto yes = [](const QString&) { return true; };
    auto no = [](const QString&) { return false; };
    EXPECT_TRUE(dm.frxDesignerSaveReport(fs, save, no));
    EXPECT_EQ(save.shownName, QStringLiteral("Ricevuta"));
    EXPECT_FALSE(save.shownLocal);
    EXPECT_TRUE(fs.DBFileExists(QStringLiteral("abc"), Variant(az), Null, false));
    EXPECT_EQ(dm.reportFileName, QStringLiteral("(A) abc"));
    // Existing: declined leaves it, accepted overwrites.
    dm.frxReport.master.items[0].text = QStringLiteral("nuovo");
    EXPECT_FALSE(dm.frxDesignerSaveReport(fs, save, no));
    EXPECT_TRUE(LeggiReportDB(fs, QStringLiteral("(A) abc")).contains("A [LINEA]"));
    EXPECT_TRUE(dm.frxDesignerSaveReport(fs, save, yes));
    EXPECT_TRUE(LeggiReportDB(fs, QStringLiteral("(A) abc")).contains("nuovo"));

    // To a file: our extension appended once, whatever its case.
    QTemporaryDir dir;
    save.typed.clear();
    save.ext = QLatin1Char('"') + dir.filePath(QStringLiteral("modello")) + QLatin1Char('"');
    EXPECT_TRUE(dm.frxDesignerSaveReport(fs, save, no));
    EXPECT_EQ(dm.reportFileName, dir.filePath(QStringLiteral("modello.vrp")));
    EXPECT_EQ(NomeFileEsternoReport(QStringLiteral("X.VRP")), QStringLiteral("X.VRP"));
    // Loaded from that file, then saved to the store: the whole company's.
    load.choose.clear();
    load.ext = dm.reportFileName;
    load.tipo = 0;
    EXPECT_TRUE(dm.frxDesignerLoadReport(fs, load));
    save.ext.clear();
    save.typed = QStringLiteral("DaFile");
    EXPECT_TRUE(dm.frxDesignerSaveReport(fs, save, no));
    EXPECT_EQ(save.shownName, QStringLiteral("modello.vrp"));
    EXPECT_EQ(dm.reportFileName, QStringLiteral("(A) DaFile"));
}

TEST_F(ReportStoreTest, ReportTypesBindTheirSources)
{
    struct Case
    {
        int tipo;
        QStringList names;
    };
    const QStringList base{QStringLiteral("RicevutaMultiplaDetail"), QStringLiteral("RicevutaMultiplaMaster")};
    const Case cases[] = {
        {0, QStringList(base) << QStringLiteral("Sorgente dati")},
        {1, QStringList(base) << QStringLiteral("Sorgente dati")},
        {2, {QStringLiteral("Sorgente dati"), QStringLiteral("Sorgente dati detail"), QStringLiteral("Sorgente dati risorse")}},
        {3, {QStringLiteral("DatiCliente"), QStringLiteral("DatiPagamenti"), QStringLiteral("DatiPrenotazioni")}},
        {4, {QStringLiteral("Sorgente dati")}},
        {9, {QStringLiteral("DatiListini")}},
        {10, {QStringLiteral("ElencoCard")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        TdmReport dm;
        dm.AssegnaDataset(c.tipo);
        QStringList sorted = c.names;
        sorted.sort();
        EXPECT_EQ(dm.dataSources.keys(), sorted);
    }
    TdmReport dm;
    dm.AssegnaDataset(3);
    EXPECT_EQ(dm.dataSources.value(QStringLiteral("DatiCliente")), &dm.JvMemClienti);
    for (int bad : {-1, 11})
        EXPECT_EQ(MessageOf([&] { dm.AssegnaDataset(bad); }), QStringLiteral("Parametri non specificati"));
}

} // namespace
