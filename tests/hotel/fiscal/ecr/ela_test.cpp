// The Olivetti ELA receipt in both dialects, the display rows and the QR picture's DirectIO
// commands; the receipt reaches a recording stand-in of the maker's control in list order.
#include "driverecrfixture.h"
#include "hotel/fiscal/ecr/ela.h"
#include "hotel/fiscal/register/inviacomandiela.h"
#include <gtest/gtest.h>
#include <functional>

using namespace variz;
using namespace variz::test;

namespace {

class ElaTest : public DriverECRTest
{
};

// A line sold by article.
void Articolo(TFattura1& f, const QString& articolo, double quant, double prezzo, int reparto)
{
    Linea(f, articolo, quant, prezzo, reparto);
    f.Get(f.NumLinee() - 1).articolo = articolo;
}

} // namespace

TEST_F(ElaTest, StandardAndManagementReceipts)
{
    struct Caso
    {
        const char* nome;
        bool gestionale;
        std::function<void(TFattura1&, TImpostazioniECR&)> prepara;
        QStringList attesi;
    } casi[] = {
        {"StandardSaleTextIsPlainCapitals", false,
         [](TFattura1& f, TImpostazioniECR&) {
             Articolo(f, QStringLiteral("Caffè & Co"), 1, 1.5, 1);
             f.totale = Cur(1.5);
         },
         {QStringLiteral("<OPENDRAWER><DRAWER>1</DRAWER></OPENDRAWER>"), QStringLiteral("<FISCALOPEN/>"),
          QStringLiteral("<SALE><AMOUNT>1,50</AMOUNT><DESCRIPTION>1  CAFFE E CO</DESCRIPTION></SALE>"),
          QStringLiteral("<PAYMENT><AMOUNT>1,50</AMOUNT><DESCRIPTION>CONTANTI</DESCRIPTION></PAYMENT>"),
          QStringLiteral("<FISCALCLOSE/>"), QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOT    1.50</MESSAGE></SHOWCLIENT>")}},
        {"TagsInsideATextBecomeBlanks", false,
         [](TFattura1& f, TImpostazioniECR& s) {
             s.stampa_tavolo = true;
             f.tavolo = QStringLiteral("5</MESSAGE><FISCALCLOSE/>");
         },
         {QStringLiteral("<OPENDRAWER><DRAWER>1</DRAWER></OPENDRAWER>"), QStringLiteral("<FISCALOPEN/>"),
          QStringLiteral("<PAYMENT><AMOUNT>0,00</AMOUNT><DESCRIPTION>CONTANTI</DESCRIPTION></PAYMENT>"),
          QStringLiteral("<PRINT><MESSAGE>*</MESSAGE></PRINT>"),
          QStringLiteral("<PRINT><MESSAGE>** TAV: 5 /MESSAGE  FISCALCLOSE/ </MESSAGE></PRINT>"),
          QStringLiteral("<PRINT><MESSAGE>*</MESSAGE></PRINT>"), QStringLiteral("<FISCALCLOSE/>"),
          QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOT    0.00</MESSAGE></SHOWCLIENT>")}},
        {"ManagementDiscountAndTypedPayments", true,
         [](TFattura1& f, TImpostazioniECR& s) {
             s.protocollo = 3;
             Articolo(f, QStringLiteral("Pizza"), 2, 6, 0);
             Importo(f, QStringLiteral("Sconto"), -2, 1);
             f.totale = Cur(10);
             f.imp_ccr = Cur(4);
             f.nonpagato = Cur(1);
         },
         {QStringLiteral("<E_OPENDRAWER><DRAWER>1</DRAWER></E_OPENDRAWER>"), QStringLiteral("<E_TICKETOPEN><OPTYPE>1</OPTYPE></E_TICKETOPEN>"),
          QStringLiteral("<E_SALE><OPTYPE>1</OPTYPE><BARCODETYPE></BARCODETYPE><NUMBER>1</NUMBER><LISTPRICE></LISTPRICE>"
                         "<SALETYPE>1</SALETYPE><DESCRIPTION>2X PIZZA</DESCRIPTION><AMOUNT>12,00</AMOUNT>"
                         "<QUANTITY_1></QUANTITY_1><QUANTITY_2></QUANTITY_2><QUANTITY_3></QUANTITY_3>"
                         "<QUANTITY_4></QUANTITY_4><M_QUANTITY></M_QUANTITY><S_QUANTITY></S_QUANTITY></E_SALE>"),
          QStringLiteral("<E_SUBTOTAL/>"),
          QStringLiteral("<E_DISCOUNT><P_TYPE>2</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>SCONTO</DESCRIPTION><AMOUNT>2,00</AMOUNT></E_DISCOUNT>"),
          QStringLiteral("<E_PAYMENT><P_TYPE>4</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>CARTA DI CREDITO</DESCRIPTION><AMOUNT>4,00</AMOUNT></E_PAYMENT>"),
          QStringLiteral("<E_PAYMENT><P_TYPE>1</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>CONTANTI</DESCRIPTION><AMOUNT>5,00</AMOUNT></E_PAYMENT>"),
          QStringLiteral("<E_PAYMENT><P_TYPE>5</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION></DESCRIPTION><AMOUNT></AMOUNT></E_PAYMENT>"),
          QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOTALE</MESSAGE></SHOWCLIENT>"),
          QStringLiteral("<SHOWCLIENT><ROW>2</ROW><MESSAGE>'           10,00'</MESSAGE></SHOWCLIENT>")}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        TImpostazioniECR imp;
        imp.protocollo = 7;
        imp.elaGestionale = c.gestionale;
        c.prepara(f, imp);
        EXPECT_EQ(Righe(ComandiScontrinoELA(f, imp, dati)), Righe(c.attesi));
    }
}

TEST(ElaDisplay, ProtocolSevenShowsTheTotalWithAPoint)
{
    TImpostazioniECR imp;
    imp.protocollo = 7;
    imp.elaDisplayOperatore = true;
    EXPECT_EQ(DisplayTotaleELA(Cur(1234.5), imp),
              (QStringList{QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOT 1234.50</MESSAGE></SHOWCLIENT>"),
                           QStringLiteral("<SHOWOPERATOR><ROW>1</ROW><MESSAGE>TOT 1234.50</MESSAGE></SHOWOPERATOR>")}));
}

TEST(ElaQrCode, PictureTextGoesInPiecesOfTwoHundred)
{
    const QString a200(200, u'A');
    struct Caso
    {
        const char* nome;
        QString testo;
        QStringList pezzi;
    } casi[] = {
        {"ExactlyTwoHundred", a200, {QStringLiteral("#151!1") + QChar(232) + a200}},
        {"TwoHundredAndOne", a200 + u'B', {QStringLiteral("#151!0") + QChar(232) + a200, QStringLiteral("#151!1!B")}},
        {"Short", QStringLiteral("0F"), {QStringLiteral("#151!1\"0F")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QStringList r = DirectIOQRCodeELA(c.testo, 96, 120);
        EXPECT_EQ(r.first(), QStringLiteral("#150#120\"96!1")) << "height first, each size headed by its length";
        EXPECT_EQ(r.mid(1), c.pezzi);
    }
}

TEST_F(ElaTest, ReceiptReachesTheControlInListOrder)
{
    QStringList chiamate;
    struct Registra : IELAControl
    {
        QStringList& c;
        explicit Registra(QStringList& l) : c(l) {}
        int Initialize(int) override { return 0; }
        int LockPeriphericals() override { return 0; }
        int UnlockPeriphericals() override { return 0; }
        int BeginWorkSession() override { return 0; }
        int EndWorkSession() override { return 0; }
        int SendCommand(const QString& cmd, QString&) override
        {
            c << cmd;
            return 0;
        }
        int DirectIO(QString&) override { return 0; }
    };
    RegisterELAControlFactory([&] { return std::make_unique<Registra>(chiamate); });
    invio();
    s.protocollo = 7;
    TFattura1 f;
    Articolo(f, QStringLiteral("Acqua"), 1, 1, 1);
    f.totale = Cur(1);
    TTabellaStampaECR tabella;
    RegistraRendererELA(tabella);
    const QStringList comandi = StampaScontrinoECR(tabella, nullptr, f, s);
    RegisterELAControlFactory(nullptr);
    EXPECT_EQ(chiamate, comandi);
}

TEST_F(ElaTest, DocumentsInTheirOwnCommands)
{
    s.protocollo = 7;
    s.charDescr = 20;
    const QString vuota = QStringLiteral("<PRINT><MESSAGE>%1</MESSAGE></PRINT>").arg(QString(20, u' '));
    const QString stella = QStringLiteral("<PRINT><MESSAGE>*</MESSAGE></PRINT>");
    const QString cassetto = QStringLiteral("<OPENDRAWER><DRAWER>1</DRAWER></OPENDRAWER>");
    const QString display = QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOT   0.00</MESSAGE></SHOWCLIENT>");

    TFattura1 vuoto;
    EXPECT_EQ(Righe(ComandiProformaELA(vuoto, s)),
              Righe({cassetto, QStringLiteral("<NOFISCALOPEN/>"), vuota, stella,
                     QStringLiteral("<PRINT><MESSAGE>TOTALE EURO%1</MESSAGE><ATTRIBUTE>10</ATTRIBUTE></PRINT>")
                         .arg(QStringLiteral("0,00").rightJustified(15)),
                     QStringLiteral("<NOFISCALCLOSE/>"), cassetto, display}))
        << "a pre-bill without lines is still complete";
    EXPECT_TRUE(DirectIOProformaELA(vuoto, s).isEmpty());

    TFattura1 qr;
    qr.replyQRCode = QStringLiteral("ORD-0000000000000000000ABCDE99");
    const QStringList proforma = ComandiProformaELA(qr, s);
    EXPECT_TRUE(proforma.contains(QStringLiteral("<PRINT><MESSAGE>N.DOC.ABCDE</MESSAGE></PRINT>")));
    EXPECT_TRUE(proforma.contains(QStringLiteral("<_DIRECTIOCOMMAND>#119!1!1!2</_DIRECTIOCOMMAND>")));
    const QStringList directIO = DirectIOProformaELA(qr, s);
    ASSERT_GE(directIO.size(), 2);
    EXPECT_TRUE(directIO.first().startsWith(QStringLiteral("#150")));
    EXPECT_TRUE(directIO.last().startsWith(QStringLiteral("#151!1")));

    TFattura1 f;
    Importo(f, QStringLiteral("Coperto e pane"), 3, 1);
    f.Get(0).quant = 0;
    Articolo(f, QStringLiteral("Vino"), 2, 7.5, 1);
    f.totale = Cur(18);
    ctx.fattura = &f;
    const QStringList fiscale = ComandiFatturaFiscaleELA(ctx, s);
    EXPECT_TRUE(fiscale.contains(QStringLiteral("<SLIPSETITEM><QUANTITY>1</QUANTITY><AMOUNT>3</AMOUNT></SLIPSETITEM>")));
    EXPECT_TRUE(fiscale.contains(QStringLiteral("<SLIPSETITEM><QUANTITY>2</QUANTITY><AMOUNT>7,5</AMOUNT></SLIPSETITEM>")));
    EXPECT_EQ(f.Get(0).quant, 1.0) << "the document keeps quantity 1";
    EXPECT_EQ(fiscale.last(), QStringLiteral("<SHOWCLIENT><ROW>1</ROW><MESSAGE>TOT  18.00</MESSAGE></SHOWCLIENT>"));

    s.elaGestionale = true;
    const QStringList gestionale = ComandiFatturaFiscaleELA(ctx, s);
    EXPECT_TRUE(gestionale.value(1).startsWith(QStringLiteral("<E_TICKETOPEN_A><OPTYPE>21</OPTYPE>")));
    EXPECT_TRUE(gestionale.contains(QStringLiteral(
        "<E_PAYMENT><P_TYPE>1</P_TYPE><NUMBER>1</NUMBER><DESCRIPTION>CONTANTI</DESCRIPTION><AMOUNT>18,00</AMOUNT></E_PAYMENT>")));
}
