// Kitchen tickets on report printers: which lines a destination's ticket shows and how, the
// ticket's variables, the per-destination numbers through the shared counters, a missing
// layout, and the pickup slip on the fiscal register.
#include "common/db/dbhelpers.h"
#include "common/printing/stampatestolibero.h"
#include "common/core/prompt.h"
#include "common/reports/reporttestsupport.h"
#include "common/reports/reportrenderer.h"
#include "hotel/restaurant/engine/kitchen_report.h"
#include "common/reports/reportstore.h"
#include "hotel/restaurant/engine_tables/tablesfixture.h"
#include "hotel/restaurant/kitchen/contatoricomande.h"
#include "support/schematemplate.h"
#include <QDir>

namespace variz::test {
namespace {

using comande::TDestinazioneComande;

TLineaComanda riga(int idMov, const QString& descr, double q, int dest1, int seq = 1, bool variazione = false,
                   const QString& note = {}, int slot4 = 0)
{
    return TLineaComanda(descr, q, variazione, 0, dest1, 0, 0, slot4, 0, 0, seq, QString(), false, 100 + idMov, idMov,
                         QString(), QString(), 0, 0, 0, false, 0, 0, 0, 3, 0, 0, note, 0, 0, 0);
}

const char* const kLayout = R"J({"format": "variz-report", "version": 1, "name": "Comanda",
 "page": {"width": 80, "height": 297, "margins": {"left": 2, "top": 2, "right": 2, "bottom": 2}},
 "title": {"height": 15, "items": [
   {"type": "text", "x": 0, "y": 0, "width": 76, "height": 5, "text": "[NomeDestinazione]"},
   {"type": "text", "x": 0, "y": 5, "width": 76, "height": 5, "text": "Tavolo [Tavolo] - [Cameriere]"},
   {"type": "text", "x": 0, "y": 10, "width": 76, "height": 5, "text": "N. comanda [ProgrComanda]"}]},
 "masterSource": "Comanda",
 "master": {"height": 5, "items": [{"type": "text", "name": "seq", "x": 0, "y": 0, "width": 76, "height": 5, "text": "[Sequenza]"}]},
 "masterChildren": [
   {"name": "childDatiprinc", "height": 5, "items": [
     {"type": "text", "name": "qprinc", "x": 0, "y": 0, "width": 10, "height": 5, "text": "[Quant]"},
     {"type": "text", "name": "dprinc", "x": 10, "y": 0, "width": 66, "height": 5, "text": "[Descr]"},
     {"type": "text", "name": "qsec", "x": 0, "y": 0, "width": 10, "height": 5, "text": "([Quant])"},
     {"type": "text", "name": "dsec", "x": 10, "y": 0, "width": 66, "height": 5, "text": "([Descr])"}]},
   {"name": "childNote", "height": 4, "items": [
     {"type": "text", "name": "note", "x": 10, "y": 0, "width": 66, "height": 4, "text": "[NoteLinea]"}]}]})J";

QStringList testi(const ReportDocument& pagine)
{
    QStringList out;
    for (const ReportPage& p : pagine)
        out << p.texts();
    return out;
}

// Texts need fonts, fonts the application.
class KitchenReportTicket : public ::testing::Test
{
protected:
    void SetUp() override { EnsureGuiApp(); }
};

TEST_F(KitchenReportTicket, LinesShownPerDestinationWithCourseHeadersAndCancellations)
{
    TComandaReport c;
    c.Destinazione.Id = 1;
    c.Destinazione.Descrizione = QStringLiteral("Cucina");
    c.Destinazione.Globale = true;
    c.Testata.DescrizioneTavolo = QStringLiteral("T5");
    c.Testata.NoteMappa = QStringLiteral(" finestra ");
    c.Testata.ProgrComanda = 12;
    c.Linee = {
        riga(1, QStringLiteral("Carbonara"), 2, 1, 2, false, QStringLiteral("ben cotta")),
        riga(2, QStringLiteral("Amatriciana"), 1, 1, 2),
        riga(3, QStringLiteral("Birra"), 1, 2, 2),         // another destination: shown as foreign
        riga(4, QStringLiteral("Vino"), 1, 3, 3),          // excluded from global tickets: hidden
        riga(5, QStringLiteral("Tagliata"), -2, 1, 3),     // a cancellation
        riga(6, QStringLiteral("Tiramisu"), 1, 0, 2, false, {}, 1), // destination in slot 4 only
    };
    c.Dati.resize(c.Linee.size());
    c.Dati[2].NessunaDestinazione = false;
    c.Dati[3].NessunaDestinazione = false;
    c.Dati[3].Esclusa = true;

    const ReportLayout layout = ReportLayout::fromJson(kLayout);
    EXPECT_EQ(testi(RenderComandaReport(layout, c)),
              (QStringList{"Cucina", "Tavolo T5 finestra - ", "N. comanda 12",
                           ">> SEQUENZA 2", "2", "Carbonara", "ben cotta", "1", "Amatriciana", "(1)", "(Birra)",
                           ">> SEQUENZA 3", "-2", "Tagliata",
                           ">> SEQUENZA 2", "1", "Tiramisu"}));

    // Notes print at the company's note size.
    c.Impostazioni.FontNote = 14;
    int dimNota = 0;
    for (const ReportElement& e : RenderComandaReport(layout, c).front().elements())
        if (e.text == u"ben cotta")
            dimNota = e.font.pixelSize();
    EXPECT_EQ(dimNota, TextFont(QStringLiteral("Arial"), 14, false, false).pixelSize());

    // The cancellation is white on black unless it prints as text.
    const auto stati = PreparaLineeComandaReport(c);
    EXPECT_TRUE(stati[4].Evidenziata);
    c.Impostazioni.StorniTestuali = true;
    EXPECT_FALSE(PreparaLineeComandaReport(c)[4].Evidenziata);
    c.Impostazioni.EvidenziaStorniTestuali = true;
    EXPECT_TRUE(PreparaLineeComandaReport(c)[4].Evidenziata);
    const TSorgenteComandaReport sorgente(c);
    EXPECT_EQ(sorgente.value(4, QStringLiteral("quant")).toString(), QStringLiteral("***"));
    EXPECT_EQ(sorgente.value(4, QStringLiteral("DESCR")).toString(), QStringLiteral("STORNO: -2 Tagliata"));

    // A destination that is not global shows its own lines only.
    c.Destinazione.Globale = false;
    c.Impostazioni = {};
    const QStringList soloProprie = testi(RenderComandaReport(layout, c));
    EXPECT_FALSE(soloProprie.contains(QStringLiteral("(Birra)")));
    EXPECT_TRUE(soloProprie.contains(QStringLiteral("Tiramisu")));
}

TEST_F(KitchenReportTicket, MenuLinesOnGlobalTicketsFollowTheMenuSettings)
{
    TComandaReport c;
    c.Destinazione.Id = 1;
    c.Destinazione.Globale = true;
    c.Impostazioni.ModComandePiattiMenu = 1;
    c.Linee = {
        riga(1, QStringLiteral("Menu pranzo"), 1, 0),       // a menu line: printed where its components go
        riga(2, QStringLiteral("  (Primo) (M)"), 1, 1),     // its component, on this destination
        riga(3, QStringLiteral("Menu cena"), 1, 2),         // another destination's menu
        riga(4, QStringLiteral("Birra"), 1, 2),
        riga(5, QStringLiteral("-- RIEPILOGO --"), 1, 1),
    };
    c.Dati.resize(c.Linee.size());
    for (auto& d : c.Dati)
        d.NessunaDestinazione = false;
    c.Dati[2].Menu = true;
    auto s = PreparaLineeComandaReport(c);
    EXPECT_TRUE(s[0].Propria);
    EXPECT_EQ(s[1].DimPrinc, 8) << "a menu component prints small";
    EXPECT_EQ(s[0].DimPrinc, 12);
    EXPECT_TRUE(s[2].Invisibile) << "menus of other destinations stay off global tickets by default";
    EXPECT_TRUE(s[3].SecVisibile);
    EXPECT_FALSE(s[3].Invisibile);
    EXPECT_TRUE(s[4].Grassetto);
    c.Impostazioni.MenuComandaGlobale = true;
    s = PreparaLineeComandaReport(c);
    EXPECT_TRUE(s[2].SecVisibile);
    EXPECT_FALSE(s[2].Invisibile);
    c.Destinazione.Globale = false;
    EXPECT_TRUE(PreparaLineeComandaReport(c)[3].Invisibile);
}

TEST_F(KitchenReportTicket, VariablesOfVariationsMenusAndTakeAway)
{
    TComandaReport c;
    TLineaComanda variazione = riga(1, QStringLiteral("senza sale"), 1, 1, 0, true);
    TLineaComanda meno = riga(2, QStringLiteral("pepe"), -1, 1, 0, true);
    TLineaComanda componente = riga(3, QStringLiteral("Primo (M)"), 1, 1, 10);
    TLineaComanda testo = riga(4, QStringLiteral("Nota"), 1, 1, -1);
    testo.FIdPiatto = -1;
    testo.FPrioritario = 1;
    c.Linee = {variazione, meno, componente, testo};
    c.Testata.DataOraAsporto = EncodeDate(2026, 3, 14) + EncodeTime(20, 15, 0);
    c.Testata.SottoTavolo = QStringLiteral("5/B");
    c.Testata.ExternalRiderId = 2;
    const TSorgenteComandaReport s(c);
    const std::vector<std::tuple<int, const char*, QString>> casi = {
        {0, "Descr", QStringLiteral(" + senza sale")},  {0, "Quant", QString()},
        {1, "Descr", QStringLiteral(" - pepe")},        {2, "Descr", QStringLiteral("   Primo (M)")},
        {2, "Quant", QString()},                        {2, "Sequenza", QString()},
        {0, "Sequenza", QStringLiteral(">> IMMEDIATO")}, {3, "Quant", QString()},
        {3, "Priorita", QStringLiteral("Riordino")},     {0, "Priorita", QString()},
        {0, "DataAsporto", QStringLiteral("14/03/26")},  {0, "OraAsporto", QStringLiteral("20:15")},
        {0, "Tavolo", QStringLiteral("5/B")},            {0, "ExternalRiderIdDesc", QStringLiteral("Glovo")},
        {0, "CodiceAsporto", QString()},                 {9, "Descr", QString()},
    };
    for (const auto& [r, nome, atteso] : casi)
        EXPECT_EQ(s.value(r, QString::fromLatin1(nome)).toString(), atteso) << nome << " row " << r;
}

TEST_F(KitchenReportTicket, LinePictureDecodesColumnsOfEightPixels)
{
    // Width 8 (one byte of width), two bands: the first column has its top pixel set, the
    // last column of the second band its bottom pixel.
    QString dati(QChar(1));
    dati += QChar(0x80);
    dati += QString(7, QChar(0));
    dati += QString(7, QChar(0));
    dati += QChar(0x01);
    const QImage img = DecodificaImmagineComanda(dati);
    ASSERT_EQ(img.size(), QSize(8, 16));
    EXPECT_EQ(img.pixelIndex(0, 0), 1);
    EXPECT_EQ(img.pixelIndex(1, 0), 0);
    EXPECT_EQ(img.pixelIndex(7, 15), 1);
    EXPECT_EQ(img.pixelIndex(7, 14), 0);
    EXPECT_TRUE(DecodificaImmagineComanda(QString(QChar(0)) + QStringLiteral("abc")).isNull());
    EXPECT_TRUE(DecodificaImmagineComanda(QString(QChar(1)) + QStringLiteral("abc")).isNull()) << "less than one band";
}

class FakeRegistratore : public IStampaNonFiscaleECR
{
public:
    void StampaNonFiscaleECR(const QStringList& righe) override { stampe << righe.join(u'|'); }
    QStringList stampe;
};

class KitchenReportPrintTest : public TablesFixture
{
protected:
    void SetUp() override
    {
        TablesFixture::SetUp();
        EnsureGuiApp();
        qputenv("XDG_DATA_HOME", QFile::encodeName(tempDir()));
        QDir().mkpath(ReportFolder());
        QFile f(ReportPath(QStringLiteral("Comanda.vrp")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kLayout);
        f.close();

        const QString path = tempDir() + QStringLiteral("/cfg.fdb");
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Cfg); }, path);
        config = std::make_unique<Connection>(path);
        config->connect();
        cfg("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) VALUES ('AZIENDA', 'R_ProssimaComanda', '98')");
        cfg("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE, PROGRCOMANDE) VALUES (1, 'Cucina', 98)");
        cfg("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE, PROGRCOMANDE) VALUES (2, 'Bar', 5)");
        cfg("INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE, PROGRCOMANDE) VALUES (3, 'Monitor', 40)");

        rist = std::make_unique<TdmRist>(&conn(), config.get());
        rist->FDestinazioneComande = [](int id) {
            TDestinazioneComande d;
            d.Id = id;
            d.Descrizione = id == 1 ? QStringLiteral("Cucina") : id == 2 ? QStringLiteral("Bar") : QStringLiteral("Monitor");
            d.Stampante = id == 1 ? QStringLiteral("StampaCucina") : QStringLiteral("Sconosciuta");
            d.Report = id == 2 ? QStringLiteral("Manca.vrp") : QStringLiteral("Comanda.vrp");
            d.TipoDispositivo = id == 3 ? comande::kTipoKitchenMonitor : QStringLiteral("Windows");
            return d;
        };
        rist->FStampantiInstallate = [] { return QStringList{QStringLiteral("StampaCucina")}; };
        rist->FStampaPagineComanda = [this](const ReportDocument& pagine, const QString& stampante, const QString&) {
            stampati.emplace_back(stampante, testi(pagine));
        };
        testata.IdTavolo = QStringLiteral("5");
        testata.DescrizioneTavolo = QStringLiteral("T5");
        testata.Cameriere = QStringLiteral("Mario");
        linee = {riga(1, QStringLiteral("Carbonara"), 2, 1), riga(2, QStringLiteral("Birra"), 1, 2),
                 riga(3, QStringLiteral("Caffe"), 1, 3)};
        SetPromptService(&prompts);
    }

    void TearDown() override
    {
        SetPromptService(nullptr);
        SetStampaNonFiscaleECR(nullptr);
        rist.reset();
        config.reset();
        qunsetenv("XDG_DATA_HOME");
        TablesFixture::TearDown();
    }

    void cfg(const char* text) { config->executeImmediate(QString::fromUtf8(text)); }
    int contatore(int dest)
    {
        return SQLValueConn(*config, QStringLiteral("SELECT PROGRCOMANDE FROM DESTINAZIONI WHERE CODICE = %1").arg(dest)).toInt();
    }

    std::unique_ptr<Connection> config;
    std::unique_ptr<TdmRist> rist;
    TdmRist::TTestataOrdineCucina testata;
    TListaComande linee;
    std::vector<std::pair<QString, QStringList>> stampati;
    ScriptedPromptService prompts;
};

TEST_F(KitchenReportPrintTest, CompanyNumberRestartsAfterTheLimitOnTheTicket)
{
    impostazioni({}, {{"R_ProgrComande", "si"}, {"R_LimiteNumComande", "99"}});
    cfg("UPDATE PARAMETRI SET VAL_PARAMETRO = '99' WHERE ID_PARAMETRO = 'R_ProssimaComanda'");
    for (int atteso : {99, 1}) {
        stampati.clear();
        testata.ProgrComanda = PrendiNumeroComanda(*config, QStringLiteral("AZIENDA"), 99, false);
        rist->SendToPrinters({linee[0]}, testata);
        ASSERT_EQ(stampati.size(), 1u);
        EXPECT_EQ(stampati[0].first, QStringLiteral("StampaCucina"));
        EXPECT_TRUE(stampati[0].second.contains(QStringLiteral("N. comanda %1").arg(atteso))) << stampati[0].second.join(u'|').toStdString();
    }
    EXPECT_EQ(contatore(1), 98) << "the destination counters stay when numbering is not per destination";
}

TEST_F(KitchenReportPrintTest, EachDestinationTakesItsOwnNumberAndAMissingLayoutStopsOnlyItsTicket)
{
    impostazioni({}, {{"R_ProgrComande", "si"}, {"R_ProgrComandePerDestinaz", "si"}, {"R_LimiteNumComande", "99"}});
    for (int giro = 0; giro < 2; ++giro) {
        stampati.clear();
        rist->SendToPrinters(linee, testata);
        ASSERT_EQ(stampati.size(), 1u) << "the bar's layout is missing, the monitor prints nothing here";
        const QStringList& t = stampati[0].second;
        EXPECT_EQ(t.mid(0, 3), (QStringList{"Cucina", "Tavolo T5 - Mario", giro == 0 ? "N. comanda 99" : "N. comanda 1"}));
        EXPECT_TRUE(t.contains(QStringLiteral("Carbonara")));
        EXPECT_FALSE(t.contains(QStringLiteral("Birra")));
    }
    EXPECT_EQ(contatore(1), 1);
    EXPECT_EQ(contatore(2), 7) << "a destination whose ticket could not print still took its numbers";
    EXPECT_EQ(contatore(3), 42) << "kitchen monitors advance their counter too";
    EXPECT_EQ(testata.ProgrComanda, 42) << "the monitor orders carry the last destination's number";
    EXPECT_TRUE(prompts.messages().contains(QStringLiteral("Report %1 non trovato.").arg(ReportPath(QStringLiteral("Manca.vrp")))))
        << prompts.messages().join(u'|').toStdString();
}

TEST_F(KitchenReportPrintTest, UninstalledPrinterPrintsOnTheCurrentOne)
{
    rist->FStampantiInstallate = [] { return QStringList(); };
    rist->SendToPrinters({linee[0]}, testata);
    ASSERT_EQ(stampati.size(), 1u);
    EXPECT_EQ(stampati[0].first, QString());
}

TEST_F(KitchenReportPrintTest, PickupSlipOnTheRegisterForImmediateBillTablesUnlessEveryCategorySkipsIt)
{
    impostazioni({{"R_ContoImmedStampaCedoliniRitiro", "si"}}, {});
    sql("INSERT INTO REPARTI (CODICE) VALUES (1)");
    sql("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO, ESCSTAMPACEDOLINO) VALUES (3, 'Primi', 1, ' ')");
    testata.ProgrComanda = 17;
    FakeRegistratore registratore;
    SetStampaNonFiscaleECR(&registratore);

    rist->SendToPrinters({linee[0]}, testata);
    EXPECT_TRUE(registratore.stampe.isEmpty()) << "table 5 is not an immediate-bill table";

    cfg("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
        "VALUES ('AZIENDA', 'CASSA2', 'R_TavContoImmed2', '5')");
    rist->SendToPrinters({linee[0]}, testata);
    EXPECT_EQ(registratore.stampe, QStringList{QStringLiteral("Cucina: 17")});

    sql("UPDATE CPIATTI SET ESCSTAMPACEDOLINO = 'S'");
    rist->SendToPrinters({linee[0]}, testata);
    EXPECT_EQ(registratore.stampe.size(), 1) << "every line's category skips the slip";

    // Without the register's free text the ticket still prints and the failure is shown.
    sql("UPDATE CPIATTI SET ESCSTAMPACEDOLINO = ' '");
    SetStampaNonFiscaleECR(nullptr);
    stampati.clear();
    rist->SendToPrinters({linee[0]}, testata);
    EXPECT_EQ(stampati.size(), 1u);
    EXPECT_TRUE(prompts.messages().join(u'|').contains(QStringLiteral("Errore durante l'invio dei dati alla stampante")));
}

} // namespace
} // namespace variz::test
