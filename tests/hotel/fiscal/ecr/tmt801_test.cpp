// The Epson TM-T801FV printer: the command bodies of the receipt and the fiscal invoice,
// and the frames on a printer behind a pseudo-terminal whose error answers stop the print.
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "epsonprinter.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/tmt801.h"
#include "hotel/fiscal/register/rccoreepsontmt801fv.h"
#include "ptyregister.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

void Documento(TFattura1& f, std::initializer_list<TLineaFattura1> righe)
{
    for (const TLineaFattura1& l : righe) {
        f.AggiungiLineaRipristinata(l);
        f.totale += l.importo;
    }
}

class TMT801Test : public RendererTest
{
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        dati.aliquotaId[1] = C(22);
        dati.aliquotaId[2] = C(10);
        dati.aliquotaId[5] = C(4);
    }
};

const QString Pizza = QStringLiteral("PIZZA").leftJustified(40);

} // namespace

TEST_F(TMT801Test, ReceiptSendsLinesPaymentsAndTheClosingTotals)
{
    struct Case
    {
        const char* nome;
        std::vector<TLineaFattura1> righe;
        bool cartaSospesa;
        double carta;
        QStringList attesi;   // from the first line on, without the final 28;0$z
    };
    TLineaFattura1 senzaAliquota = Riga("PIZZA", 2, 12.5, 1);
    senzaAliquota.aliquota = C(7);
    const Case cases[] = {
        {"cash", {Riga("PIZZA", 2, 12.5, 1)}, false, 0,
         {"1$l" + Pizza + "\r2\rA/12.5/25/", "1;0$b25/CASH\r", "0;3;0;0;0;0;0;0;0;0;1;0$y\r\r\r25/1/0/25/0/"}},
        {"a rate without a row is C", {senzaAliquota}, false, 0,
         {"1$l" + Pizza + "\r2\rC/12.5/25/", "1;0$b25/CASH\r", "0;3;0;0;0;0;0;0;0;0;1;0$y\r\r\r25/1/0/25/0/"}},
        {"a discount is counted in the closing", {Riga("PIZZA", 2, 12.5, 1), Riga("SCONTO", 1, -5, 1)}, false, 0,
         {"1$l" + Pizza + "\r2\rA/12.5/25/", "1;0$b20/CASH\r", "0;3;0;0;3;0;0;0;0;0;1;0$y\r\r\r25/1/5/20/0/"}},
        {"a suspended card pays it all", {Riga("PIZZA", 2, 12.5, 1)}, true, 25,
         {"1$l" + Pizza + "\r2\rA/12.5/25/", "1;5$b25/KREDYT\r", "0;3;0;0;0;0;0;0;0;0;1;0$y\r\r\r25/1/0/25/0/"}},
    };
    for (const Case& c : cases) {
        s.pagatocardsospeso = c.cartaSospesa;
        TFattura1 f;
        for (const TLineaFattura1& l : c.righe)
            Documento(f, {l});
        f.pagatocard = C(c.carta);
        const QStringList cmd = ComandiScontrinoTMT801FV(f, s, dati);
        EXPECT_EQ(cmd.first(), QStringLiteral("0$h"));
        EXPECT_EQ(cmd.last(), QStringLiteral("28;0$z"));
        EXPECT_EQ(cmd.mid(1, cmd.size() - 2).join(u'|').toStdString(), c.attesi.join(u'|').toStdString()) << c.nome;
    }
}

TEST_F(TMT801Test, ReceiptTextsCannotEndTheirField)
{
    s.stampa_tavolo = true;
    s.stampa_cameriere = true;
    TFattura1 f;
    Documento(f, {Riga("PIZZA", 1, 5, 1)});
    f.tavolo = QStringLiteral("12\r28;0$z");
    f.cameriere = QStringLiteral("ANNAMARIAROSSI/");   // fills the field to its "/"
    const QStringList cmd = ComandiScontrinoTMT801FV(f, s, dati);
    EXPECT_TRUE(cmd.contains("20;25$z" + QStringLiteral("*** Tab.: 12 28;0$z").leftJustified(25) + "\r"));
    EXPECT_TRUE(cmd.contains("20;15$z" + QStringLiteral("*** Kel.: ANNAMARIAROSSI ") + "\r"));
}

TEST_F(TMT801Test, FiscalInvoicePrintsTheDocumentsTotalWithItsDiscounts)
{
    struct Case
    {
        const char* nome;
        std::vector<TLineaFattura1> righe;
        QStringList voci;
        QString chiusura;
    };
    TLineaFattura1 mezzo = Riga("VINO", 1.5, 3.4, 2);
    mezzo.aliquota = C(10);
    TLineaFattura1 senzaQuantita = Riga("CAFFE", 0, 5, 1);
    senzaQuantita.importo = C(5);
    TLineaFattura1 idCinque = Riga("PANE", 1, 2, 1);
    idCinque.aliquota = C(4);
    const Case cases[] = {
        {"a discount comes off the line of its rate",
         {Riga("PIZZA", 1, 10, 1), Riga("SCONTO", 1, -1, 1)},
         {"1$l" + QStringLiteral("     1 PIZZA").leftJustified(40) + "\r1\rA/9/9/"},
         "1;0;0;0$e\r9/9/"},
        {"quantities in the program's format, amounts with a point", {mezzo}, {"1$l" + QStringLiteral("   1.5 VINO").leftJustified(40) + "\r1,5\rB/3.4/5.1/"}, "1;0;0;0$e\r5.1/5.1/"},
        {"no quantity is one", {senzaQuantita}, {"1$l" + QStringLiteral("     0 CAFFE").leftJustified(40) + "\r1\rA/5/5/"}, "1;0;0;0$e\r5/5/"},
        {"a rate of another id has no letter", {idCinque}, {"1$l" + QStringLiteral("     1 PANE").leftJustified(40) + "\r1\r/2/2/"}, "1;0;0;0$e\r2/2/"},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        for (const TLineaFattura1& l : c.righe)
            Documento(f, {l});
        f.num = 7;
        ctx.fattura = &f;
        const QStringList cmd = ComandiFatturaFiscaleTMT801FV(ctx, s, dati);
        EXPECT_EQ(cmd.mid(2, cmd.size() - 3).join(u'|').toStdString(), c.voci.join(u'|').toStdString()) << c.nome;
        EXPECT_EQ(cmd.last(), c.chiusura) << c.nome;
    }
}

TEST_F(TMT801Test, FiscalInvoiceHeadingAndNote)
{
    TFattura1 f;
    Documento(f, {Riga("PIZZA", 1, 10, 1)});
    f.num = 15;
    f.suffix = QStringLiteral("R");
    s.suffissoAzFattura = QStringLiteral("A");
    s.larghezzaEpsonFP = 10;
    f.intestaz[0] = QStringLiteral("ROSSI SRL/");
    f.FNoteFattura = QStringLiteral("Consegna\r\nsera");
    ctx.fattura = &f;
    const QStringList cmd = ComandiFatturaFiscaleTMT801FV(ctx, s, dati);
    EXPECT_EQ(cmd[0], QStringLiteral("1$d\r"));
    EXPECT_EQ(cmd[1], "1;0;1$h" + QStringLiteral("15/A/R").leftJustified(15) + "\rROSSI SRL \r" + QString(10, u'_') + "\r" +
                          QString(10, u'_') + "\r" + QString(20, u'_') + "\r");
    EXPECT_EQ(cmd.last(), QStringLiteral("1;0;3;0$e\r*\rConsegna  sera\r*\r10/10/"));
}

TEST(TMT801Link, FramesAreCheckedAndAnErrorAnswerStopsThePrint)
{
    EXPECT_EQ(TRCCoreEpsonTMT801FV::BuildFrame("0$h"), QByteArray("\x1bP0$h") +
                                                          QByteArray::number(255 ^ '0' ^ '$' ^ 'h', 16).toUpper() +
                                                          QByteArray("\x1b\\"));
    struct Case
    {
        QByteArray risposta;
        QString errore;
    };
    const Case cases[] = {
        {QByteArray(), "(nothing raised)"},
        {epsonError("18"), "Tax rate error\r\nImpossibile effettuare la stampa."},
        {epsonError("03"), "(nothing raised)"},
    };
    for (const Case& c : cases) {
        PtyRegister pty;
        TRCCoreEpsonTMT801FV link(pty.path, 6, 4, 0, 0, 0);
        link.Connect();
        pty.write(c.risposta);   // waiting on the line when the command goes out
        EXPECT_EQ(Raised([&] { InviaComandoTMT801FV(link, QStringLiteral("0$h")); }), c.errore);
        EXPECT_TRUE(pty.readBytes(9, 500).startsWith("\x1bP0$h"));
    }
    TRCCoreEpsonTMT801FV senzaPorta(QStringLiteral("/dev/nessuna-porta"), 6, 4, 0, 0, 0);
    EXPECT_TRUE(Raised([&] { InviaComandoTMT801FV(senzaPorta, QStringLiteral("0$h")); })
                    .startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa")));
}
