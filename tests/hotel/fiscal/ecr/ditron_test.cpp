// The Ditron receipt: the commands a document gives, and the exchange with the driver that
// runs on its own (the fake): the receipt, the RT reference query and its file.
#include "driverecrfixture.h"
#include "hotel/fiscal/ecr/ditron.h"
#include <gtest/gtest.h>
#include <functional>

using namespace variz;
using namespace variz::test;

namespace {

class DitronTest : public DriverECRTest
{
};

const QString Apertura = QStringLiteral("CLEAR\nCHIAVE REG\n");

} // namespace

TEST_F(DitronTest, DocumentsGiveTheirCommands)
{
    struct Caso
    {
        const char* nome;
        std::function<void(TFattura1&, TImpostazioniECR&)> prepara;
        QString attesi;   // after the opening commands
    } casi[] = {
        {"QuantityAboveOneSellsAtTheUnitPrice",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Pizza"), 3, 4, 2); },
         QStringLiteral("VEND REP=2,QTY=3,PREZZO=4.00,DES='Pizza'\nCHIUS T=1")},
        {"QuantityOneSellsTheAmount",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Pizza"), 1, 12, 0); },
         QStringLiteral("VEND REP=1,PREZZO=12.00,DES='Pizza'\nCHIUS T=1")},
        {"DescriptionIsCutToTheWidth",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Tagliatelle al ragu di cinghiale"), 1, 9, 1); },
         QStringLiteral("VEND REP=1,PREZZO=9.00,DES='Tagliatelle al rag'\nCHIUS T=1")},
        {"ApostropheBecomesABlankAndAccentsPlainLetters",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Caffè d'orzo"), 1, 1.5, 1); },
         QStringLiteral("VEND REP=1,PREZZO=1.50,DES='Caffe d orzo'\nCHIUS T=1")},
        {"GiftInRtModeFollowsTheSale",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.rt = s.tracciatoCorr70 = true;
             Linea(f, QStringLiteral("Torta"), 1, 3, 1);
             f.Get(0).omaggio = true;
         },
         QStringLiteral("VEND REP=1,PREZZO=3.00,DES='Torta'\nVEND REP=1, PRE=3.00, DES='OMAGGIO Torta', OMAGGIO\nCHIUS T=1")},
        {"AccountCodeLineGivesOnlyTheKeys",
         [](TFattura1& f, TImpostazioniECR&) {
             Linea(f, QStringLiteral("Conto"), 1, 15, 1);
             f.Get(0).CodIoConto = 7;
         },
         QStringLiteral("INP NUM=15.00,TERM=26\nINP NUM=7,TERM=67\nCHIUS T=1")},
        {"DiscountIsOnTheSubtotal",
         [](TFattura1& f, TImpostazioniECR&) { Importo(f, QStringLiteral("       Sconto"), -2.5, 1); },
         QStringLiteral("SCONTO VALORE=2.50,SUBT,DESCR='Sconto'\nCHIUS T=1")},
        {"CardForTheWholeTotalClosesAlone",
         [](TFattura1& f, TImpostazioniECR&) {
             Linea(f, QStringLiteral("Cena"), 1, 40, 1);
             f.totale = f.imp_ccr = Cur(40);
         },
         QStringLiteral("VEND REP=1,PREZZO=40.00,DES='Cena'\nCHIUS T=5,IMP=40.00")},
        {"MealVouchersInRtModeOneClosingEach",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.rt = s.tracciatoCorr70 = true;
             Linea(f, QStringLiteral("Pranzo"), 1, 19.29, 1);
             f.totale = f.totbuoni = Cur(19.29);
             f.FBuoni.push_back(TBuonoPasto{1, 0, QStringLiteral("A"), 2, Cur(7), false});
             f.FBuoni.push_back(TBuonoPasto{2, 0, QStringLiteral("B"), 1, Cur(5.29), false});
         },
         QStringLiteral("VEND REP=1,PREZZO=19.29,DES='Pranzo'\nCHIUS T=14,IMP=7.00\nCHIUS T=14,IMP=7.00\nCHIUS T=14,IMP=5.29")},
        {"CustomerTaxCodeIsKeyedIn",
         [](TFattura1& f, TImpostazioniECR&) { f.FCodiceFiscale = QStringLiteral("RSSMRA80A01H501U"); },
         QStringLiteral("INP NUM=2,TERM=35\nINP ALFA='RSSMRA80A01H501U',TERM=145\nCHIUS T=1")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        TImpostazioniECR imp;
        c.prepara(f, imp);
        EXPECT_EQ(Righe(ComandiScontrinoDitron(f, imp)), (Apertura + c.attesi).toStdString());
    }
}

TEST_F(DitronTest, ReferencesLineGivesClosureAndReceiptOrTellsTheUser)
{
    ScriptedPrompts prompts;
    TFattura1 f;
    EXPECT_TRUE(RiferimentiDitron(f, {QStringLiteral("00120345")}));
    EXPECT_EQ(f.ZReportNumber, 12);
    EXPECT_EQ(f.fiscalReceiptNumber, 345);
    EXPECT_TRUE(prompts.service.messages().isEmpty());

    TFattura1 g;
    EXPECT_FALSE(RiferimentiDitron(g, {QStringLiteral("AB120345")}));
    EXPECT_EQ(g.ZReportNumber, 0);
    ASSERT_EQ(prompts.service.messages().size(), 1);
    EXPECT_TRUE(prompts.service.messages().first().contains(QStringLiteral("riferimenti dell'ultimo scontrino")));
}

TEST_F(DitronTest, RtReceiptSendsTheQueryAndReadsTheReferencesFile)
{
    const QString input = path(QStringLiteral("scontrino.inp")), output = path(QStringLiteral("scontrino.out"));
    avvia(input, output, QStringLiteral("times=2;lines=;file=Ultimo_Sco.txt:00120345"));
    invio();
    s.rt = true;
    TFattura1 f;
    Linea(f, QStringLiteral("Acqua"), 1, 1, 1);
    ASSERT_NO_THROW(InviaScontrinoDitron(f, s, ComandiScontrinoDitron(f, s)));
    EXPECT_EQ(f.ZReportNumber, 12);
    EXPECT_EQ(f.fiscalReceiptNumber, 345);
    const QStringList inviati = ricevuto(output);
    EXPECT_EQ(inviati.first(), QStringLiteral("CLEAR"));
    EXPECT_EQ(inviati.last(), QStringLiteral("INFO CODICE=10,FILE='%1'").arg(path(QStringLiteral("Ultimo_Sco.txt"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Ultimo_Sco.txt"))));
}

TEST_F(DitronTest, DriverErrorOnTheFirstLineFailsTheReceipt)
{
    const QString input = path(QStringLiteral("scontrino.inp")), output = path(QStringLiteral("scontrino.out"));
    avvia(input, output, QStringLiteral("lines=Carta esaurita"));
    invio();
    TFattura1 f;
    Linea(f, QStringLiteral("Acqua"), 1, 1, 1);
    EXPECT_EQ(Raised([&] { InviaScontrinoDitron(f, s, ComandiScontrinoDitron(f, s)); }),
              QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa: Carta esaurita"));
}

TEST_F(DitronTest, FiscalInvoiceSellsOnItsDepartmentsAndClosesByPayment)
{
    struct Caso
    {
        const char* nome;
        std::function<void(TFattura1&)> prepara;
        QStringList vendite;   // the commands after the heading
    } casi[] = {
        {"DepartmentZeroIsThirty",
         [](TFattura1& f) { Linea(f, QStringLiteral("Caffè d'orzo"), 2, 1.5, 0); },
         {QStringLiteral("VEND REP=30,QTY=2,PREZZO=1.50,DES='Caffe d orzo'"), QStringLiteral("CHIUS T=1")}},
        {"LineWithoutQuantityAndPriceIsSoldOnceWithItsWholeDescription",
         [](TFattura1& f) { Importo(f, QStringLiteral("Supplemento"), 4, 2); },
         {QStringLiteral("VEND REP=2,QTY=1,PREZZO=4.00,DES='Supplemento'"), QStringLiteral("CHIUS T=1")}},
        {"DiscountAndVouchersWithAnUnpaidPart",
         [](TFattura1& f) {
             Linea(f, QStringLiteral("Cena"), 1, 30, 1);
             Importo(f, QStringLiteral("Sconto"), -2, 1);
             f.totale = Cur(28);
             f.totbuoni = Cur(14);
             f.nonpagato = Cur(4);
         },
         {QStringLiteral("VEND REP=1,QTY=1,PREZZO=30.00,DES='Cena'"), QStringLiteral("SCONTO VALORE=2.00,SUBT,DESCR='Sconto'"),
          QStringLiteral("CHIUS T=1,IMP=10.00"), QStringLiteral("CHIUS T=4,IMP=14.00"), QStringLiteral("CHIUS T=2")}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        c.prepara(f);
        ctx.fattura = &f;
        const QStringList r = ComandiFatturaFiscaleDitron(ctx, s);
        EXPECT_EQ(r.value(2), QStringLiteral("FATTURA TIPO=2,NOME1='',NOME2='',NOME3='',NOME4=''"));
        EXPECT_EQ(Righe(r.mid(3)), Righe(c.vendite));
    }
}

TEST_F(DitronTest, PreBillPrintsEveryLineAlignedAndTheChange)
{
    s.charLinea = 30;
    TFattura1 f;
    Linea(f, QStringLiteral("Pizza l'ortolana con funghi"), 2, 6, 1);
    Linea(f, QStringLiteral("Pane"), 1, 0, 1);
    f.totale = Cur(12);
    f.pagatocontanti = Cur(20);
    const QStringList r = ComandiProformaDitron(f, s);
    EXPECT_EQ(Righe(r), Righe({QStringLiteral("NOFIS APRI, SOLOSCO"),
                               QStringLiteral("NOFIS RIGA='   2 Pizza l ortolana co 12.00'"),
                               QStringLiteral("NOFIS RIGA='   1 Pane                 0.00'"),
                               QStringLiteral("NOFIS RIGA=' '"),
                               QStringLiteral("NOFIS RIGA='TOTALE                   12.00',OPZ=8"),
                               QStringLiteral("NOFIS RIGA='Pagamento contante       20.00'"),
                               QStringLiteral("NOFIS RIGA='Resto                     8.00'"),
                               QStringLiteral("NOFIS CHIUDI"),
                               QStringLiteral("VIS CLI1='TOTALE', CLI2='         € 12.00'")}));
}

TEST_F(DitronTest, InputLeftByACrashedRunIsRemovedNotPrintedLater)
{
    const QString input = path(QStringLiteral("scontrino.inp"));
    QFile vecchio(input);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("CLEAR\r\nCHIAVE REG\r\nVEND REP=1,PREZZO=9.00,DES='Vecchio'\r\n");
    vecchio.close();
    invio(300);
    TFattura1 f;
    Linea(f, QStringLiteral("Acqua"), 1, 1, 1);
    EXPECT_TRUE(Raised([&] { InviaScontrinoDitron(f, s, ComandiScontrinoDitron(f, s)); })
                    .contains(QStringLiteral("richiesta precedente")));
    EXPECT_FALSE(QFile::exists(input)) << "a driver started afterwards finds nothing to print";
}
