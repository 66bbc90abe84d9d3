// The Epson XML renderer: the requests of receipts and documents, and their exchanges with
// the register host program.
#include "common/core/errors.h"
#include "ecrtestsupport.h"
#include "common/text/scramble.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/epsonxmlecr.h"
#include "hotel/fiscal/register/fakeregisterhost.h"
#include "hotel/fiscal/register/rccoreepsonfpregivoxrt.h"
#include "support/coreapplication.h"
#include <gtest/gtest.h>
#include <QXmlStreamReader>

using namespace variz;
using namespace variz::test;

namespace {

QByteArray Risposta(const QByteArray& addInfo = {})
{
    return "[0]<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope><s:Body><response success=\"true\" code=\"\" "
           "status=\"2\"><addInfo>"
           + addInfo + "</addInfo></response></s:Body></s:Envelope>";
}

// The attribute values of every element of a request (read as XML under one root), in order.
QStringList Attributi(const QByteArray& messaggio, const QString& nome)
{
    QByteArray corpo = messaggio;
    if (corpo.endsWith('\x03'))
        corpo.chop(1);
    QXmlStreamReader xml("<r>" + corpo + "</r>");
    QStringList out;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute(nome))
            out << xml.attributes().value(nome).toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << corpo.toStdString();
    return out;
}

QString Errore(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return QStringLiteral("(nothing raised)");
}

class EpsonXmlTest : public RendererTest
{
protected:
    TRCCoreEpsonFPRegivoxRT scrittore{QStringLiteral("127.0.0.1"), 1, -1, 1000};   // writes, never connects
};

} // namespace

TEST_F(EpsonXmlTest, LotteryCodeGoesOnlyFromOneEuroAndWithoutTaxIdentity)
{
    s.lotteriaScontrini = true;
    struct Case
    {
        double totale;
        QString partitaIva;
        bool inviato;
    };
    for (const Case& c : {Case{0.99, {}, false}, Case{1.00, {}, true}, Case{5, QStringLiteral("01234567890"), false}}) {
        TFattura1 doc;
        doc.totale = C(c.totale);
        doc.lotteriaScontriniCodice = QStringLiteral("ABCD1234");
        doc.FPartitaIVA = c.partitaIva;
        const QString r = RichiestaScontrinoEpsonXml(scrittore, doc, s, dati);
        EXPECT_EQ(r.contains("<directIO command=\"1135\" data=\"01ABCD1234        0000\""), c.inviato) << c.totale;
    }
}

TEST_F(EpsonXmlTest, ReceiptAmountsTravelInTheirEncodings)
{
    TFattura1 doc;
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("Caffè"), 2.5, 1.2, 3));
    TLineaFattura1 sconto = Riga(QStringLiteral("Sconto"), 1, -0.125, 3);
    doc.AggiungiLineaRipristinata(sconto);
    doc.totale = C(2.875);
    doc.pagatocontanti = C(5);
    const QString r = RichiestaScontrinoEpsonXml(scrittore, doc, s, dati);
    EXPECT_TRUE(r.contains("<printRecItem operator=\"1\" description=\"CAFFE\" quantity=\"2,5\" unitPrice=\"1,20\" "
                           "department=\"3\" justification=\"1\"/>"))
        << r.toStdString();
    // 0.125 in cents is 12.5: halves go to the even cent.
    EXPECT_TRUE(r.contains("data=\"01SCONTO                   0000000123031\"")) << r.toStdString();
    EXPECT_TRUE(r.contains("<printRecTotal operator=\"1\" description=\"Contanti\" payment=\"5,00\" paymentType=\"0\" "
                           "index=\"0\" justification=\"1\"/>"));
}

TEST_F(EpsonXmlTest, CashFollowsWhatTheOtherPaymentsLeave)
{
    struct Case
    {
        const char* nome;
        double totale, ccr, nonpagato, contanti;
        const char* cassa;   // the cash payment, or nullptr for none
    };
    const Case cases[] = {
        {"all by card", 10, 10, 0, 0, nullptr},
        {"nothing paid at all", 0, 0, 0, 0, "0,00"},
        {"cash tendered", 10, 0, 0, 20, "20,00"},
        {"rest by cash", 10, 4, 0, 0, "6,00"},
        {"more paid than due", 10, 12, 0, 0, nullptr},
        {"unpaid", 10, 0, 10, 0, nullptr},
    };
    for (const Case& c : cases) {
        TFattura1 doc;
        doc.totale = C(c.totale);
        doc.imp_ccr = C(c.ccr);
        doc.nonpagato = C(c.nonpagato);
        doc.pagatocontanti = C(c.contanti);
        const QByteArray r = RichiestaScontrinoEpsonXml(scrittore, doc, s, dati).toUtf8();
        const QStringList descrizioni = Attributi(r, "description"), pagamenti = Attributi(r, "payment");
        // Every element with a payment is a payment: they close the list of descriptions.
        const QStringList totali = descrizioni.mid(descrizioni.size() - pagamenti.size());
        const qsizetype i = totali.indexOf("Contanti");
        EXPECT_EQ(i >= 0 ? pagamenti.value(i) : QString(), c.cassa ? QString::fromLatin1(c.cassa) : QString()) << c.nome;
    }
}

TEST_F(EpsonXmlTest, CustomerTextsReachThePrinterAsWellFormedXml)
{
    const QString nome = QStringLiteral("Bar \"Da Mario\" & C. <srl>\x01");
    FakeRegisterHost host({Dice("[0]"), Dice("[0]OK"), Dice("[0]"), Dice("[0]OK"), Dice("[0]"), Dice("[0]OK")});
    s.hostPort = host.port;
    TFattura1 doc;
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("Vino \"rosso\" & bianco"), 1, 4));
    doc.intestaz[0] = nome;
    doc.intestaz[3] = QStringLiteral("P. IVA: 01234567890");
    doc.totale = C(4);
    ctx.intestazPrimaDiCF = nome;
    TStampaECR p{&doc, s, &dati, &ctx};
    StampaScontrinoEpsonXml(p);
    StampaFatturaEpsonXml(p);
    StampaFatturaFiscaleEpsonXml(p);
    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 6);
    // NormalizzaTestoECR turns the quotes of the receipt's heading into apostrophes; the
    // invoice texts keep them.
    EXPECT_TRUE(Attributi(m[0], "message").contains(QStringLiteral("BAR 'DA MARIO' E C. <SRL> ").leftJustified(40)))
        << m[0].toStdString();
    EXPECT_TRUE(Attributi(m[2], "data").contains(QString(nome).replace(u'\x01', u' ')));
    EXPECT_TRUE(Attributi(m[4], "documentLine").filter(QStringLiteral("VINO")).size() == 1);
}

TEST_F(EpsonXmlTest, OnlyAnUpperCaseOkPasses)
{
    for (const QByteArray& risposta : {QByteArray("[0]OK"), QByteArray("[0]ok")}) {
        FakeRegisterHost host({Dice("[0]"), Dice(risposta)});
        s.hostPort = host.port;
        TFattura1 doc;
        TStampaECR p{&doc, s, &dati, &ctx};
        const QString errore = Errore([&] { StampaProformaEpsonXml(p); });
        EXPECT_EQ(errore, risposta.endsWith("OK") ? QStringLiteral("(nothing raised)") : QStringLiteral("NO XML RESPONSE"));
    }
}

TEST_F(EpsonXmlTest, RtCreditNoteAsksForTheReferenceThenSendsTheRefund)
{
    FakeRegisterHost host({Dice("[0]"),
                           Dice(Risposta("<elementList>responseData</elementList><responseData>0012 0345 RT123</responseData>")),
                           Dice("[0]"), Dice(Risposta())});
    s.hostPort = host.port;
    s.rt = true;
    TFattura1 doc;
    doc.notaCredito = true;
    doc.data = EncodeDate(2026, 3, 5);
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("PIZZA"), 2, 6));
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("SCONTO"), 1, -2));
    doc.totale = C(10);
    TStampaECR p{&doc, s, &dati, &ctx};
    StampaFatturaFiscaleEpsonXml(p);
    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[0], QByteArray("<printerCommand><directIO command=\"3217\" data=\"01\"/></printerCommand>\x03"));
    EXPECT_TRUE(m[2].startsWith("<printerCommand><openDrawer operator=\"1\"/></printerCommand><printerFiscalReceipt>"));
    EXPECT_TRUE(Attributi(m[2], "message").contains("REFUND 0001 0001 05032026 0012 0345 RT123"));
    EXPECT_TRUE(m[2].contains("<printRecRefund operator=\"1\" description=\"PIZZA\" quantity=\"2\" unitPrice=\"6,00\""));
    EXPECT_TRUE(m[2].contains("<printRecSubtotal operator=\"1\" option=\"0\"/><printRecItemAdjustment"));
    EXPECT_TRUE(m[2].endsWith("<endFiscalReceipt operator=\"1\" /></printerFiscalReceipt>\x03"));
}

TEST_F(EpsonXmlTest, RtInvoiceAndFreeInvoiceAreOneRequest)
{
    for (bool rt : {true, false}) {
        FakeRegisterHost host({Dice("[0]"), Dice(Risposta())});
        s.hostPort = host.port;
        s.rt = rt;
        TFattura1 doc;
        doc.num = 42;
        doc.AggiungiLineaRipristinata(Riga(QStringLiteral("CENA"), 1, 30));
        doc.totale = C(30);
        TStampaECR p{&doc, s, &dati, &ctx};
        StampaFatturaFiscaleEpsonXml(p);
        const QList<QByteArray> m = host.messages();
        ASSERT_EQ(m.size(), 2) << rt;
        EXPECT_EQ(m[0].contains("<directIO command=\"4025\" data=\"004299001              " "          0\"/>"), rt);
        EXPECT_EQ(m[0].contains("documentType=\"freeInvoice\" documentAmount=\"30,00\" documentNumber=\"42\""), !rt);
    }
}

TEST_F(EpsonXmlTest, RtReceiptKeepsTheReferencesDeliversAndReprints)
{
    const QByteArray numeri = "<elementList>fiscalReceiptNumber,zRepNumber,fiscalReceiptDate</elementList>"
                              "<fiscalReceiptNumber>345</fiscalReceiptNumber><zRepNumber>12</zRepNumber>"
                              "<fiscalReceiptDate>05/03/2026</fiscalReceiptDate>";
    FakeRegisterHost host({Dice("[0]"), Dice(Risposta(numeri)), Dice("[0]"), Dice("[0]OK"), Dice("[0]"), Dice("[0]OK"),
                           Dice("[0]"), Dice("[0]OK")});
    s.hostPort = host.port;
    s.rt = s.tracciatoCorr70 = true;
    s.ristampaAuto = true;
    s.ristampaAutoTipo = 0;
    s.codiceAccessoRistampa = QStringLiteral("12345");
    TFattura1 doc;
    doc.totale = C(3);
    doc.digitalTicket = true;
    int consegne = 0;
    TStampaECR p{&doc, s, &dati, nullptr};
    StampaScontrinoEpsonXml(p, [&](TFattura1& d) {
        ++consegne;
        EXPECT_EQ(d.fiscalReceiptNumber, 345);
    });
    EXPECT_EQ(consegne, 1);
    EXPECT_EQ(doc.ZReportNumber, 12);
    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 8);
    EXPECT_TRUE(m[0].contains("<directIO command=\"1133\" data=\"010102\""));
    EXPECT_TRUE(m[2].startsWith("<printerCommand><directIO command=\"4038\" data=\"0212345 "));
    EXPECT_TRUE(m[4].contains("command=\"3098\""));
    EXPECT_TRUE(m[4].contains("03450345\""));
    EXPECT_TRUE(m[6].contains("<directIO command=\"4038\" data=\"03\""));
}

TEST_F(EpsonXmlTest, OrderQrCodeCarriesTheScrambledReference)
{
    s.nimbaraSyncAttivo = s.nimbaraScaricoDiff = true;
    s.nimbaraPrefix = QStringLiteral("PFX");
    s.nimbaraUserName = QStringLiteral("mario");
    s.nimbaraOrdiniUrl = QStringLiteral("https://ordini.test");
    s.nimbaraChiave = 90;
    dati.codiceMovFisc = 40;
    TFattura1 doc;
    doc.num = 7;
    doc.totale = C(1);
    const QString r = RichiestaScontrinoEpsonXml(scrittore, doc, s, dati);
    EXPECT_EQ(doc.FExternalUniqueId_Codice, 41);
    EXPECT_EQ(doc.FExternaluniqueid, QStringLiteral("PFX:41:7"));
    const QByteArray riferimento = ScrambleStr("PFX:41:7$mario", 90, true).toBase64();
    EXPECT_TRUE(r.contains(QStringLiteral("<directIO command=\"1075\" data=\"010010004020092https://ordini.test/"
                                          "ExternalOrderFulfillment?document=%1\"").arg(QString::fromLatin1(riferimento))))
        << r.toStdString();
    s.nimbaraCouponScarico = true;
    EXPECT_FALSE(RichiestaScontrinoEpsonXml(scrittore, doc, s, dati).contains("command=\"1075\""));
}
