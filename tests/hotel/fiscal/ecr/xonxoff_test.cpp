// The Xon-Xoff register: the quoted and numeric commands of receipts in the five variants,
// and the bytes that reach the register behind a pseudo-terminal.
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/xonxoff.h"
#include "common/core/datetime.h"
#include "ptyregister.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class XonXoffTest : public RendererTest
{
protected:
    QStringList scontrino(TFattura1& f, const QString& variante = QStringLiteral("1"))
    {
        s.tipoXonXoff = variante;
        return ComandiScontrinoXonXoff(f, s);
    }
};

void Documento(TFattura1& f, std::initializer_list<TLineaFattura1> righe)
{
    for (const TLineaFattura1& l : righe) {
        f.AggiungiLineaRipristinata(l);
        f.totale += l.importo;
    }
}

} // namespace

TEST_F(XonXoffTest, SaleLinesTakeTheirDescriptionPriceAndQuantityAsTheVariantWants)
{
    struct Case
    {
        TLineaFattura1 riga;
        QString variante;
        QString vendita;
    };
    const Case cases[] = {
        // Cents are truncated, never rounded; department 0 is sold on 1.
        {Riga("CAFFE", 1, 0.999, 0), "1", "\"  1 CAFFE\"99H1R"},
        {Riga("PIZZA", 3, 2.5, 0), "5", "\"PIZZA\"3*250H1R"},
        {Riga("PIZZA", 3, 2.5, 2), "1", "\"  3 PIZZA\"750H2R"},
        // A quantity with decimals keeps the whole text, cut to the description width.
        {Riga("VINO SFUSO", 1.5, 4, 1), "1", "\"   1.5 VINO SFU\"600H1R"},
        {Riga("VINO", 1.5, 4, 1), "5", "\"VINO\"1,5*400H1R"},
        {Riga("Caffè \"lungo\"", 1, 1, 1), "1", "\"  1 CAFFE' 'LUN\"100H1R"},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        Documento(f, {c.riga});
        const QStringList cmd = scontrino(f, c.variante);
        ASSERT_FALSE(cmd.isEmpty()) << c.riga.articolo.toStdString();
        EXPECT_EQ(cmd.first(), c.vendita) << c.riga.articolo.toStdString();
    }
}

TEST_F(XonXoffTest, DiscountsAndDepositsFollowTheVariantAndTheTelematicMode)
{
    struct Case
    {
        bool rt;
        int caparraGestione;
        QString variante;
        TTipoLinea tipo;
        QStringList comandi;
        Currency caparraMultiuso;
    };
    const Case cases[] = {
        {false, -1, "1", tlLibera, {"=300H4M", "1T"}, {}},
        {false, -1, "4", tlLibera, {"=", "=300H4M", "1T"}, {}},
        {true, 0, "1", tlCaparra, {"=", "300H18M", "1T"}, {}},
        // Kept aside, then paid as a discount.
        {true, 1, "1", tlCaparra, {"300H53T", "1T"}, C(3)},
    };
    for (const Case& c : cases) {
        s.rt = s.tracciatoCorr70 = c.rt;
        s.caparraGestioneFiscale = c.caparraGestione;
        TLineaFattura1 meno = Riga("ACCONTO", 1, -3, 1);
        meno.tipobase = c.tipo;
        TFattura1 f;
        Documento(f, {Riga("CENA", 1, 10, 1), meno});
        const QStringList cmd = scontrino(f, c.variante);
        EXPECT_EQ(cmd.mid(1), c.comandi) << c.variante.toStdString();
        EXPECT_EQ(f.caparraMultiuso, c.caparraMultiuso);
    }
}

TEST_F(XonXoffTest, TheCustomerCodeAndTheLotteryCodeAreSentOnlyWhenTheyApply)
{
    struct Case
    {
        QString codiceFiscale, partitaIva;
        double totale;
        QString atteso;   // the "@39F" command, empty when none
    };
    const Case cases[] = {
        {"", "123456789", 5, "\"00123456789\"@39F"},
        {"RSSMRA80A01H501UXYZ", "", 5, "\"RSSMRA80A01H501U\"@39F"},
        {"", "", 5, "\"LOTT1234\"@39F"},
        {"", "", 0.99, ""},
    };
    s.lotteriaScontrini = true;
    for (const Case& c : cases) {
        TFattura1 f;
        Documento(f, {Riga("CENA", 1, c.totale, 1)});
        f.FCodiceFiscale = c.codiceFiscale;
        f.FPartitaIVA = c.partitaIva;
        f.lotteriaScontriniCodice = QStringLiteral("LOTT1234");
        const QStringList cmd = scontrino(f).filter(QStringLiteral("@39F"));
        EXPECT_EQ(cmd, c.atteso.isEmpty() ? QStringList() : QStringList{c.atteso}) << c.partitaIva.toStdString();
    }
}

TEST_F(XonXoffTest, PaymentsAndClosingDependOnTheVariant)
{
    struct Case
    {
        QString variante;
        double contanti, buoni, nonpagato;
        QStringList chiusura;
    };
    const Case cases[] = {
        {"1", 10, 0, 0, {"1T"}},
        {"1", 20, 0, 0, {"2000H1T"}},
        {"1", 0, 4, 0, {"400H5T", "1T"}},
        {"2", 0, 4, 6, {"400H6T", "600H6T"}},
        {"3", 0, 4, 6, {"400H6T", "5T"}},
        {"3", 0, 0, 4, {"600H1T", "5T"}},
        {"1", 0, 0, 10, {"12M"}},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        Documento(f, {Riga("CENA", 1, 10, 1)});
        f.pagatocontanti = C(c.contanti);
        f.totbuoni = C(c.buoni);
        f.nonpagato = C(c.nonpagato);
        const QStringList cmd = scontrino(f, c.variante);
        EXPECT_EQ(cmd.mid(1), c.chiusura) << c.variante.toStdString() << " " << c.contanti << " " << c.buoni;
    }
}

TEST_F(XonXoffTest, NothingIsSentWithoutAnAmountAndAVariantThatIsNotANumberIsRefused)
{
    TFattura1 vuoto;
        Documento(vuoto, {Riga("ACQUA", 1, 0, 1)});
    EXPECT_TRUE(scontrino(vuoto).isEmpty());
    TFattura1 f;
        Documento(f, {Riga("ACQUA", 1, 1, 1)});
    EXPECT_TRUE(Raised([&] { scontrino(f, QStringLiteral("x")); }).contains(QStringLiteral("7Ext_Rc_TipoXonXoff")));
}

TEST_F(XonXoffTest, TheReceiptGoesOutAsPlainBytesWithoutTerminators)
{
    TTabellaStampaECR tabella;
    RegistraRendererXonXoff(tabella);
    PtyRegister pty;
    s.protocollo = 5;
    s.collegamento.port = pty.path;
    s.collegamento.baud = 6;
    s.collegamento.databits = 4;
    TFattura1 f;
        Documento(f, {Riga("PANE", 1, 2.5, 1)});
    StampaScontrinoECR(tabella, nullptr, f, s);
    EXPECT_EQ(pty.readBytes(100, 500), QByteArray("\"  1 PANE\"250H1R1T"));
}

TEST_F(XonXoffTest, TheFiscalInvoiceOpensNumbersAndHeadsAsTheVariantWants)
{
    struct Case
    {
        QString variante;
        QStringList testa;   // the commands up to the first sale
    };
    const QString u = QStringLiteral("\"") + QString(30, u'_') + QStringLiteral("\"");
    const Case cases[] = {
        {"1", {"9F", "a", "\"ROSSI SRL\"@38F", u + "@38F", u + "@38F", "\"12345678901\"@38F", "\"00007\"101M"}},
        {"2", {"a", "\"ROSSI SRL\"@38F", u + "@38F", u + "@38F", "\"12345678901\"@38F", "\"00007\"101M"}},
        {"5", {"a", "\"ROSSI SRL\"@38F", u + "@38F", u + "@38F", "\"12345678901     \"@38F", "00000101M"}},
        {"3", {"190F", "a", "\"00007\"19F", "\"ROSSI SRL\"192F", u + "193F", u + "194F", "\"12345678901\"195F"}},
        {"4", {"a", "\"0007\"@", "99F", "\"Rossi Srl\"@", u + "@38F", u + "@38F", "\"P. IVA: 12345678901\"@", "937F"}},
    };
    for (const Case& c : cases) {
        s.tipoXonXoff = c.variante;
        TFattura1 f;
        Documento(f, {Riga("PIZZA", 2, 8.505, 0)});
        f.num = 7;
        f.intestaz[0] = QStringLiteral("Rossi Srl");
        f.intestaz[3] = QStringLiteral("P. IVA: 12345678901");
        ctx.fattura = &f;
        ctx.partitaIvaCliente = QStringLiteral("12345678901");
        const QStringList cmd = ComandiFatturaFiscaleXonXoff(ctx, s);
        EXPECT_EQ(cmd.mid(0, c.testa.size()), c.testa) << c.variante.toStdString();
        // Truncated cents, quantity with a point, department 0 sold on 1.
        EXPECT_EQ(cmd.mid(c.testa.size()), (QStringList{"\"PIZZA\"2.00*850H1R", "1T"})) << c.variante.toStdString();
    }
    s.tipoXonXoff = QStringLiteral("6");
    TFattura1 f;
    ctx.fattura = &f;
    EXPECT_TRUE(Raised([&] { ComandiFatturaFiscaleXonXoff(ctx, s); }).startsWith(QStringLiteral("Impossibile stampare fattura fiscale!")));
}

TEST_F(XonXoffTest, FiscalInvoiceLinesWithoutPriceKeepTheirAmount)
{
    struct Case
    {
        QString variante;
        double quant, prezzo, importo;
        QString comando;       // empty: nothing sent for the line
        double quantDopo, prezzoDopo;
    };
    const Case cases[] = {
        {"1", 0, 0, 7.5, "\"CENA\"1.00*750H1R", 1, 7.5},
        {"1", 2, 0, 7.5, "\"CENA\"1.00*750H1R", 2, 0},
        {"3", 2, 0, 7.5, "\"CENA\"1.00*750H1R", 2, 0},
        {"3", 0, 4, 4, "\"CENA\"1.00*400H1R", 1, 4},
        {"2", 0, 4, 4, "\"CENA\"0.00*400H1R", 0, 4},
        {"1", 1, -5, -5, "=500H4M", 1, -5},
        {"1", 1, 0, 0, "", 1, 0},
    };
    for (const Case& c : cases) {
        s.tipoXonXoff = c.variante;
        TLineaFattura1 l = Riga("Cena", c.quant, c.prezzo, 1);
        l.importo = C(c.importo);
        TFattura1 f;
        Documento(f, {l});
        ctx.fattura = &f;
        const QStringList cmd = ComandiFatturaFiscaleXonXoff(ctx, s).filter(QRegularExpression("R$|H4M$"));
        EXPECT_EQ(cmd, c.comando.isEmpty() ? QStringList() : QStringList{c.comando}) << c.variante.toStdString();
        EXPECT_EQ(f.Get(0).quant, c.quantDopo);
        EXPECT_EQ(f.Get(0).prezzo, C(c.prezzoDopo));
    }
}

TEST_F(XonXoffTest, TextDocumentsArePrintedLinesBetweenTheOpeningAndJ)
{
    TFattura1 f;
    Documento(f, {Riga("Pizza \"Diavola\"", 2, 8.5, 1), Riga("Sconto", 1, -2, 1)});
    f.num = 15;
    f.suffix = QStringLiteral("B");
    f.data = EncodeDate(2026, 3, 3);
    s.suffissoAzFattura = QStringLiteral("A");
    s.disIntestEsercente = true;
    s.stampa_tavolo = true;
    f.tavolo = QStringLiteral("IMMEDIATO");
    ctx.fattura = &f;
    const QStringList fattura = ComandiFatturaXonXoff(ctx, s);
    ASSERT_EQ(fattura.size(), 26);
    EXPECT_EQ(fattura.last(), QStringLiteral("J"));
    EXPECT_EQ(fattura[5], QStringLiteral("\"FATTURA N.15/A/B DEL 03/03/26\"@"));
    EXPECT_TRUE(fattura.contains(QStringLiteral("\" 2X PIZZA 'DIAVOLA'        17,00\"@")));

    const QStringList proforma = ComandiProformaXonXoff(f, s);
    EXPECT_EQ(proforma, (QStringList{"a", "j", "\"\"@", "\"\"@", "\"\"@", "\" 2X PIZZA 'DIAVOLA'        17,00\"@",
                                     "\"SCONTO                     -2,00\"@", "\"\"@",
                                     "\"T0TALE                     15,00\"@", "J"}));
}
