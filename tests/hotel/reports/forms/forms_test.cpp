// The printed forms of the documents: what an invoice and a pro-forma show, the VAT rows
// and heading lines the form must not drop, the rate detail of a pro-forma, and a written
// document printed again after reading it back.
#include "common/pdf/archiviopdf.h"
#include "common/pdf/pdftools.h"
#include "hotel/fiscal/documents/documentfixture.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/paper/letturadocumento.h"
#include "hotel/fiscal/paper/registrolayoutdocumenti.h"
#include "hotel/fiscal/paper/reportdocumento.h"
#include "hotel/reports/forms/formatovalutareport.h"
#include "hotel/reports/forms/tlayoutdocumentoreport.h"
#include "hotel/reports/forms/trptproforma.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

void App()
{
    static int argc = 1;
    static char nome[] = "test";
    static char* argv[] = {nome, nullptr};
    // A widgets application: the preview's tests share the process.
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

QString Testi(const ReportDocument& pagine)
{
    QStringList t;
    for (const ReportPage& p : pagine)
        t << p.texts();
    return t.join(u'\n');
}

class FormsTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        App();
        DocumentFixture::SetUp();
    }

    TImpostazioniFormDocumenti impostazioni()
    {
        TImpostazioniFormDocumenti i;
        i.intestazione = {QStringLiteral("Hotel Belvedere"), QStringLiteral("Via Lago 3"),
                          QStringLiteral("22100 Como CO"), QString()};
        i.partitaIva = QStringLiteral("09876543210");
        i.connessione = &conn();
        return i;
    }

    // An invoice of 100.00 at 10 % and 50.00 at 22 % to customer 3, written; stampa (when
    // given) is the form's first print, made as the caller makes it after the write.
    int scriviFattura(const std::function<void(const TFattura&)>& stampa = {})
    {
        azi();
        TScelteDocumento s;
        s.tipoDocIndex = 2;
        s.sezionale = serie(QStringLiteral("FT"), QStringLiteral("F"), 42, QStringLiteral("A"));
        s.codCliente = 3;
        s.dataDocumentoVisibile = true;
        s.dataDocumento = EncodeDate(2025, 3, 14);
        s.importoRiscosso = Eur(171);
        TScritturaDocumento sc;
        sc.movFisc.codClienteAgenzia = 3;
        sc.pagamenti.push_back(Pag(11, Eur(171), QStringLiteral("Mario Rossi")));
        TFattura1 d;
        TTransazioneDocumento tx(*azienda, conn(), imp);
        d.ParametriComuni(tx, s);
        d.perciva[1] = Eur(10);
        d.imponibile[1] = Eur(100);
        d.iva[1] = Eur(10);
        d.perciva[2] = Eur(22);
        d.imponibile[2] = Eur(50);
        d.iva[2] = Eur(11);
        d.totale = Eur(171);
        d.AggiungiLinea(QStringLiteral("Soggiorno"), Eur(110), Eur(10), Eur(10), false, 1, {}, {});
        d.AggiungiLinea(QStringLiteral("Ristorante"), Eur(61), Eur(22), Eur(22), false, 2, {}, {});
        const int codice = sc.Scrivi(tx, d);
        tx.Commit();
        if (stampa)
            stampa(d);
        return codice;
    }

    // Reservation 77: rate periods 10-13 and 13-15 March (check-out on the 12th leaves
    // the second out), with both discounts on the first.
    void periodiTariffa()
    {
        exec(QStringLiteral("INSERT INTO TIPIPAX (ID, DESCRIZIONE, TIPO, PREDEFINITO, TASSAPERIODICA) "
                            "VALUES (1, 'Adulto', 'A', 'S', ' ')"));
        exec(QStringLiteral("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ID_PRODOTTO) "
                            "VALUES (1, 77, '2025-03-10', '2025-03-13', 'BB', (SELECT ID FROM PRODOTTI WHERE SIGLA = 'BB'))"));
        exec(QStringLiteral("INSERT INTO DETTPREN (ID, CODPRE, DAL, AL, TRATT, ID_PRODOTTO) "
                            "VALUES (2, 77, '2025-03-13', '2025-03-15', 'BB', (SELECT ID FROM PRODOTTI WHERE SIGLA = 'BB'))"));
        exec(QStringLiteral("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) "
                            "VALUES (1, 1, 2, 80, 5, 10)"));
        exec(QStringLiteral("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) "
                            "VALUES (2, 1, 2, 90, 0, 0)"));
    }
};

TEST_F(FormsTest, AnInvoicePrintsItsVatDetailAndTotalAndPrintsTheSameAfterReadingItBack)
{
    TRegistroLayoutDocumenti registro;
    TFormDocumenti forms([this] { return impostazioni(); }, &registro);
    ILayoutDocumento* layout = registro.Layout(tdFattura);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(registro.Layout(tdProforma), layout);
    EXPECT_EQ(registro.Layout(tdScontrino), nullptr);

    QTemporaryDir dir;
    const auto pdf = [&](const TFattura& d, const QString& nome) {
        TReportDocumento report(*layout, d);
        const QString path = dir.filePath(nome);
        EsportaReportPdf(path, &report);
        return PdfText(path);
    };
    QString prima;
    const int codice = scriviFattura([&](const TFattura& d) { prima = pdf(d, QStringLiteral("prima.pdf")); });
    EXPECT_TRUE(prima.contains(QStringLiteral("Fattura N. 42/A")));
    EXPECT_TRUE(prima.contains(QStringLiteral("Dettaglio IVA")));
    EXPECT_TRUE(prima.contains(QRegularExpression(QStringLiteral("100,00 €\\s+10\\s+10,00 €"))));
    EXPECT_TRUE(prima.contains(QRegularExpression(QStringLiteral("50,00 €\\s+22\\s+11,00 €"))));
    EXPECT_TRUE(prima.contains(QRegularExpression(QStringLiteral("Totale\\s+171,00 €"))));
    EXPECT_TRUE(prima.contains(QStringLiteral("Hotel Belvedere")));
    EXPECT_FALSE(prima.contains(QStringLiteral("Segue -->"))) << "one page: nothing follows";
    // Printed again from the tables: the same document body, now with the customer's heading
    // and the payments as stored (the first print shows those the issue window gave it);
    // and every reprint is the same.
    const QString ristampa = pdf(*LeggiDocumento(conn(), codice), QStringLiteral("seconda.pdf"));
    const auto corpo = [](const QString& t) {
        return t.mid(t.indexOf(QStringLiteral("Descrizione"))).section(QStringLiteral("Contanti"), 0, 0).simplified();
    };
    EXPECT_EQ(corpo(ristampa).toStdString(), corpo(prima).toStdString());
    EXPECT_TRUE(ristampa.contains(QStringLiteral("Rossi Mario")));
    EXPECT_TRUE(ristampa.contains(QStringLiteral("Contanti 171,00 €")));
    EXPECT_EQ(pdf(*LeggiDocumento(conn(), codice), QStringLiteral("terza.pdf")), ristampa);

    // One page for a person to look at.
    const QString cartella = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(cartella);
    const auto d = LeggiDocumento(conn(), codice);
    EXPECT_TRUE(TLayoutDocumentoReport([this] { return impostazioni(); }).Pagine(*d).at(0).toImage(80).save(
        cartella + QStringLiteral("/fattura.png")));
}

TEST_F(FormsTest, AFourthVatRateAndAFifthHeadingLineArePrinted)
{
    TFattura1 d;
    d.tipo = tdFattura;
    d.num = 7;
    d.intestaz = {QStringLiteral("Mario Rossi"), QStringLiteral("Via Po 2"), QStringLiteral("10100 Torino TO"),
                  QStringLiteral("Italia"), QStringLiteral("P.IVA 01234567890")};
    const int aliquote[] = {4, 5, 10, 22};
    for (int i = 1; i <= 4; ++i) {
        d.perciva[i] = Eur(aliquote[i - 1]);
        d.imponibile[i] = Eur(100);
        d.iva[i] = Eur(aliquote[i - 1]);
    }
    TLayoutDocumentoReport layout([this] { return impostazioni(); });
    const QString t = Testi(layout.Pagine(d));
    EXPECT_TRUE(t.contains(QStringLiteral("P.IVA 01234567890")));
    for (const char* atteso : {"4,00 €", "5,00 €", "10,00 €", "22,00 €"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(atteso))) << atteso;
}

TEST_F(FormsTest, EachKindGetsItsFormAndColumns)
{
    struct Caso { TTipoDocumento tipo; bool agenzia; QStringList attesi; };
    for (const Caso& c : {Caso{tdFattura, false, {"Fattura N. 3", "Descrizione", "Importo", "Sig. Bianchi"}},
                          Caso{tdFattura, true, {"Nominativo", "Voucher", "Arr.", "Part.", "Pax", "V-778", "10/03/25", "2"}},
                          Caso{tdProforma, false, {"Proforma", "Data", "10/03/25", "Camera"}},
                          Caso{tdRicevuta, false, {"Ricevuta fiscale N. 3"}}}) {
        TFattura1 d;
        d.tipo = c.tipo;
        d.num = 3;
        d.fattura_agenzia = c.agenzia;
        d.AggiungiLinea(QStringLiteral("Sig. Bianchi"), Eur(200), Eur(10), Eur(10), false, 1, {}, {});
        TLineaFattura1& l = d.Get(0);
        l.voucher = QStringLiteral("V-778");
        l.arrivo = l.giorno = EncodeDate(2025, 3, 10);
        l.partenza = EncodeDate(2025, 3, 12);
        l.pax = 2;
        l.voce = QStringLiteral("Camera");
        TLayoutDocumentoReport layout([this] { return impostazioni(); });
        const QString t = Testi(layout.Pagine(d));
        for (const QString& atteso : c.attesi)
            EXPECT_TRUE(t.contains(atteso)) << atteso.toStdString() << " in " << t.toStdString();
    }
}

TEST_F(FormsTest, TheRateDetailCountsDaysUpToTheCheckOutAndShowsOneDiscount)
{
    periodiTariffa();
    EXPECT_EQ(TrptProforma::DettaglioCalcoloRetta(conn(), 77, EncodeDate(2025, 3, 12)),
              QStringLiteral("  2 gg, BB,2 Adulto a 80,00 €,sc. 5,00 €,imp.%1\n\r")
                  .arg(CurrToStrF(Eur(2 * (80 * 0.9 - 5)), FloatFormat::Currency, 2, TFormatSettings::Italian())));
    EXPECT_EQ(TrptProforma::DettaglioCalcoloRetta(conn(), 78, EncodeDate(2025, 3, 12)), QString());
}

TEST_F(FormsTest, AProFormaShowsItsRateDetailOnlyWithAReservation)
{
    periodiTariffa();
    struct Caso { int prenotazione; bool dettaglio; };
    for (Caso c : {Caso{77, true}, Caso{-1, false}, Caso{78, false}}) {
        TFattura1 d;
        d.tipo = tdProforma;
        d.codPrenotazione = c.prenotazione;
        d.FDataCheckOut = EncodeDate(2025, 3, 12);
        d.totale = Eur(134);
        TLayoutDocumentoReport layout([this] { return impostazioni(); });
        QTemporaryDir dir;
        TReportDocumento report(layout, d);
        EsportaReportPdf(dir.filePath(QStringLiteral("p.pdf")), &report);
        const QString t = PdfText(dir.filePath(QStringLiteral("p.pdf")));
        EXPECT_TRUE(t.contains(QStringLiteral("Proforma")));
        EXPECT_EQ(t.contains(QStringLiteral("DETTAGLIO CALCOLO RETTA")), c.dettaglio) << c.prenotazione;
        EXPECT_EQ(t.contains(QRegularExpression(QStringLiteral("DETTAGLIO CALCOLO RETTA\\s*\\n\\s*2 gg, BB"))),
                  c.dettaglio) << t.toStdString();
    }
}

TEST(FormatoValutaReport, AmountsAreRightAlignedInTheirColumn)
{
    EXPECT_EQ(FormatoValutaReport(Currency::fromRaw(12345000)), QStringLiteral("     1.234,50 €"));
    EXPECT_EQ(FormatoValutaReport(Currency::fromRaw(-10000)).size(), 15);
}

} // namespace
