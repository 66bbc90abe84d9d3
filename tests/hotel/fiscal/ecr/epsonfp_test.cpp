// The Epson FP serial printer: the command bodies of receipts and documents, the receipt on
// a scripted printer behind a pseudo-terminal (answers checked, refused data reset, the RT
// numbers read back), and a receipt written through the print journal that leaves MOVFISC
// with the printer's numbers.
#include "common/core/clock.h"
#include "common/core/datetime.h"
#include "documentfixture.h"
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "epsonprinter.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/giornalestampe.h"
#include "hotel/fiscal/ecr/epsonfp.h"
#include "hotel/fiscal/ecr/stampadocumentoecr.h"
#include "hotel/fiscal/register/rccoreepsonfp.h"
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

QString Zeri(int n) { return QString(n, u'0'); }

const QByteArray Fatto("\x02" "00E" "1OK" "\x03");

// The printer's answers to the receipt and closure number requests.
QByteArray NumeroScontrino(const char n[4])
{
    return QByteArray("\x02" "00E" "1070" "00") + QByteArray(n, 4) + QByteArray("100\x03");
}
QByteArray NumeroChiusura(const char n[4])
{
    return QByteArray("\x02" "00E" "2052") + QByteArray(13, '0') + QByteArray("1") + QByteArray(n, 4) + QByteArray("00\x03");
}

QByteArray RispostaRT(const QByteArray& frame)
{
    const QByteArray body = frame.mid(4, 4);
    if (body == "1070")
        return NumeroScontrino("0032");
    if (body == "2052")
        return NumeroChiusura("0004");
    return Fatto;
}

class EpsonFPTest : public RendererTest
{
protected:
    void collega(const PtyRegister& pty)
    {
        s.protocollo = 9;
        s.collegamento.port = pty.path;
        s.collegamento.baud = 6;
        s.collegamento.databits = 4;
    }
};

} // namespace

TEST_F(EpsonFPTest, SaleLinesUseTheCommandSetOfTheSettings)
{
    struct Case
    {
        bool fp90;
        TLineaFattura1 riga;
        QString comando;
    };
    const QString pizza = QStringLiteral("PIZZA") + QString(15, u' ');
    const Case cases[] = {
        // Older set: whole quantities on 4, others on 5; the line index in forty digits.
        {false, Riga("PIZZA", 2, 8.5, 1), "100401" + Zeri(40) + pizza + "00020001000000850" "01"},
        {false, Riga("PIZZA", 1.5, 4, 0), "100501" + Zeri(40) + pizza + "00015001000000400" "01"},
        {false, Riga("SCONTO", 1, -2, 1), "102401000000200"},
        {true, Riga("PIZZA", 2, 8.5, 3), "108001" + pizza + QString(5, u' ') + "0002000000000850" "03" "1"},
        // The last line of the document carries 1 after a discount's amount.
        {true, Riga("SCONTO", 1, -2, 1), "108301SCONTO" + QString(19, u' ') + "000000200" "1" "01" "1"},
    };
    for (const Case& c : cases) {
        s.epsonFP90 = c.fp90;
        TFattura1 f;
        Documento(f, {c.riga});
        const QStringList cmd = ComandiScontrinoEpsonFP(f, s, dati);
        ASSERT_GE(cmd.size(), 2);
        EXPECT_EQ(cmd[0], QStringLiteral("107401"));
        EXPECT_EQ(cmd[1], c.comando) << c.riga.articolo.toStdString();
    }
}

TEST_F(EpsonFPTest, PaymentsCloseTheReceiptWithTheirTenders)
{
    struct Case
    {
        double contanti, buoni, nonpagato, carta;
        QStringList pagamenti;
    };
    const Case cases[] = {
        {20, 0, 0, 0, {"103601000002000"}},
        {0, 0, 10, 0, {"10460102000001000"}},
        {0, 4, 0, 0, {"10460101000000400", "103601000000600"}},
        // The card's sub-tender from the payment type.
        {0, 0, 0, 10, {"10450104000001000"}},
    };
    dati.subTender[3] = 4;
    for (const Case& c : cases) {
        TFattura1 f;
        Documento(f, {Riga("CENA", 1, 10, 1)});
        f.pagatocontanti = C(c.contanti);
        f.totbuoni = C(c.buoni);
        f.nonpagato = C(c.nonpagato);
        f.imp_ccr = C(c.carta);
        f.cod_ccr = 3;
        EXPECT_EQ(ComandiScontrinoEpsonFP(f, s, dati).mid(2), c.pagamenti) << c.contanti << " " << c.buoni;
    }
    // A receipt of nothing still closes with a cash payment of 0.
    TFattura1 zero;
    Documento(zero, {Riga("ACQUA", 1, 0, 1)});
    EXPECT_EQ(ComandiScontrinoEpsonFP(zero, s, dati).last(), QStringLiteral("103601") + Zeri(9));
}

TEST_F(EpsonFPTest, EachReceiptCommandIsCheckedBeforeTheNext)
{
    struct Case
    {
        const char* nome;
        QByteArray risposta;     // to the first command
        QList<int> conferme;
        QList<QByteArray> corpi; // the bodies the printer received
    };
    const QByteArray vendita = "100401" + QByteArray(40, '0') + "PANE" + QByteArray(16, ' ') + "00010001000000250" "01";
    const Case cases[] = {
        {"a 14-character answer that is not an error", QByteArray("\x02" "00E" "OKK" "000000" "\x03"), {}, {"107401", vendita, "103601000000250"}},
        {"error 0", epsonError("00"), {}, {"107401", vendita, "103601000000250"}},
        {"error 28", epsonError("28"), {}, {"107401", vendita, "103601000000250"}},
        {"refused data", epsonError("17"), {mrOk}, {"107401", "108801", "107401", vendita, "103601000000250"}},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        for (int a : c.conferme)
            prompts.service.answerDlg(a);
        EpsonPrinter printer;
        printer.answers = {c.risposta};
        printer.answer = [](const QByteArray&) { return Fatto; };
        printer.start();
        TRCCoreEpsonFP link(printer.pty.path, 6, 4, 0, 0, 0);
        link.FReplyTimeout = 1000;
        link.Connect();
        TFattura1 f;
        Documento(f, {Riga("PANE", 1, 2.5, 1)});
        EXPECT_NO_THROW(InviaScontrinoEpsonFP(link, f, s, dati, ComandiScontrinoEpsonFP(f, s, dati))) << c.nome;
        link.Disconnect();
        printer.thread.join();
        EXPECT_EQ(printer.bodies(), c.corpi) << c.nome;
    }
}

TEST_F(EpsonFPTest, InRTModeTheReceiptAndClosureNumbersAreReadBackAndTheReceiptReprinted)
{
    EpsonPrinter printer;
    printer.answer = RispostaRT;
    printer.start();
    s.rt = true;
    s.ristampaAuto = true;
    s.ristampaAutoTipo = 0;
    TRCCoreEpsonFP link(printer.pty.path, 6, 4, 0, 0, 0);
    link.FReplyTimeout = 1000;
    link.Connect();
    TFattura1 f;
    Documento(f, {Riga("PANE", 1, 2.5, 1)});
    InviaScontrinoEpsonFP(link, f, s, dati, ComandiScontrinoEpsonFP(f, s, dati));
    link.Disconnect();
    printer.thread.join();
    EXPECT_EQ(f.fiscalReceiptNumber, 31);
    EXPECT_EQ(f.ZReportNumber, 5);
    const QByteArray oggi = FormatDateTime(QStringLiteral("ddmmyy"), Now(), s.formato).toLatin1();
    EXPECT_EQ(printer.bodies().mid(3), (QList<QByteArray>{"107001", "2052", "309801" + oggi + "00310031"}));

    EpsonPrinter storto;
    storto.answer = [](const QByteArray& frame) { return frame.mid(4, 4) == "1070" ? Fatto : RispostaRT(frame); };
    storto.start();
    TRCCoreEpsonFP link2(storto.pty.path, 6, 4, 0, 0, 0);
    link2.FReplyTimeout = 1000;
    link2.Connect();
    EXPECT_EQ(Raised([&] { InviaScontrinoEpsonFP(link2, f, s, dati, {QStringLiteral("107401")}); }),
              QStringLiteral("Impossibile ottenere il numero dello scontrino dal registratore di cassa: risposta non conforme!"));
    link2.Disconnect();
}

TEST_F(EpsonFPTest, DocumentsLayTheirLinesOutInTheLineWidth)
{
    TFattura1 f;
    Documento(f, {Riga("PIZZA", 1, 12.34, 1)});
    f.num = 15;
    f.suffix = QStringLiteral("R");
    f.data = EncodeDate(2026, 3, 3);
    s.suffissoAzFattura = QStringLiteral("A");
    ctx.fattura = &f;
    const QStringList fiscale = ComandiFatturaFiscaleEpsonFP(ctx, s);
    EXPECT_EQ(fiscale.mid(0, 2), (QStringList{"105001", "109501000001234" "0000"}));
    const QString titolo = QStringLiteral("1064011") + QStringLiteral("FATTURA N.15/A/R DEL 03/03/26").leftJustified(40);
    EXPECT_TRUE(fiscale.contains(titolo));
    EXPECT_EQ(fiscale.mid(fiscale.size() - 2), (QStringList{"1096010000", "1097010000"}));
    f.notaCredito = true;
    EXPECT_TRUE(ComandiFatturaEpsonFP(ctx, s).contains(QStringLiteral("1064011") +
                                                      QStringLiteral("NOTA CREDITO N.15/A/R DEL 03/03/26").leftJustified(40)));

    // The pre-bill: vouchers covering everything leave no cash line and a display of 0,00;
    // overpaid cash shows the change.
    TFattura1 p;
    Documento(p, {Riga("PIZZA", 1, 42.30, 1)});
    p.totbuoni = C(42.30);
    const QStringList buoni = ComandiProformaEpsonFP(p, s);
    EXPECT_EQ(buoni.mid(2, 3).join(u'|').toStdString(), (QStringList{"1064011" + QStringLiteral("     1 PIZZA").leftJustified(29) + "      42,30",
                                            "1064013TOTALE" + QString(29, u' ') + "42,30",
                                            "1064011BUONI" + QString(30, u' ') + "42,30"}).join(u'|').toStdString());
    EXPECT_EQ(buoni.last(), QStringLiteral("1062010") + QStringLiteral("TOTALE      0,00").leftJustified(40) + "01");
    p.totbuoni = Currency();
    p.pagatocontanti = C(50);
    const QStringList resto = ComandiProformaEpsonFP(p, s);
    EXPECT_EQ(resto.mid(resto.size() - 2),
              (QStringList{"1062010" + QStringLiteral("Contante   50,00").leftJustified(40) + "01",
                           "1062010" + QStringLiteral("Resto       7,70").leftJustified(40) + "01"}));
}

TEST_F(EpsonFPTest, ADocumentCommandThePrinterNeverTakesStopsWithTheConnectionError)
{
    PtyRegister pty;
    collega(pty);
    TRCCoreEpsonFP link(pty.path, 6, 4, 0, 0, 0);
    link.Connect();
    EXPECT_TRUE(Raised([&] { InviaDocumentoEpsonFP(link, {QStringLiteral("105001"), QStringLiteral("106301")}); })
                    .startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa")));
    EXPECT_FALSE(pty.readBytes(4096, 300).contains("106301")) << "nothing after the command never taken";
}

namespace {

class EpsonFPEndToEndTest : public DocumentFixture
{
};

} // namespace

TEST_F(EpsonFPEndToEndTest, AReceiptLeavesMovfiscWithThePrinterNumbers)
{
    azi();
    const int serieS = serie(QStringLiteral("SC"), QStringLiteral("S"), 41, QStringLiteral("B"));
    TTabellaStampaECR tabella;
    RegistraRendererEpsonFP(tabella);
    EpsonPrinter printer;
    printer.answer = RispostaRT;
    printer.start();
    TImpostazioniECR ecr;
    ecr.protocollo = 9;
    ecr.rt = true;
    ecr.collegamento.port = printer.pty.path;
    ecr.collegamento.baud = 6;
    ecr.collegamento.databits = 4;
    TServiziStampaECR servizi;
    servizi.impostazioni = [&] { return ecr; };
    servizi.azienda = [this] { return azienda.get(); };
    servizi.connessione = [this] { return &conn(); };
    servizi.impostazioniDocumenti = [this] { return imp; };
    servizi.tabella = &tabella;
    TStampaDocumentoECR stampa(std::move(servizi));

    TFattura1 d;
    ScontrinoCamera12(d, serieS, EncodeDate(2024, 3, 5));
    TScritturaDocumento scrittura = ScritturaCamera12();
    TGiornaleStampe g(*azienda, conn(), imp);
    const int codice = g.StampaEScrivi(d, scrittura, stampa);
    printer.thread.join();

    EXPECT_EQ(count(QStringLiteral("MOVFISC"),
                    QStringLiteral("CODICE = %1 AND TIPO = 'S' AND SCONTRINORT = '0005-0031'").arg(codice)),
              1);
    EXPECT_TRUE(printer.bodies().contains("107001"));
}
