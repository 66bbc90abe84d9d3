// The Wincor Nixdorf receipt: the commands a document gives, the numbers' form, and the
// driver program run on the input file.
#include "driverecrfixture.h"
#include "hotel/fiscal/ecr/wincor.h"
#include <gtest/gtest.h>
#include <functional>

using namespace variz;
using namespace variz::test;

namespace {

class WincorTest : public DriverECRTest
{
};

// A line sold by article code.
void Articolo(TFattura1& f, const QString& articolo, double quant, double prezzo, int reparto)
{
    Linea(f, articolo, quant, prezzo, reparto);
    f.Get(f.NumLinee() - 1).articolo = articolo;
}

} // namespace

TEST(WincorNumbers, TwoDecimalsWithAPointAndNoGrouping)
{
    const std::pair<double, const char*> casi[] = {
        {3.5, "3.50"}, {0, "0.00"}, {1234.5, "1234.50"}, {1234567.891, "1234567.89"}, {-1.2, "-1.20"}, {0.005, "0.01"},
    };
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(NumeroWincor(Cur(v)), QString::fromLatin1(atteso)) << v;
}

TEST_F(WincorTest, DocumentsGiveTheirCommands)
{
    struct Caso
    {
        const char* nome;
        std::function<void(TFattura1&, TImpostazioniECR&)> prepara;
        QString attesi;
    } casi[] = {
        {"ArticleCodeIsMadeSafeAndDepartmentZeroIsOne",
         [](TFattura1& f, TImpostazioniECR&) {
             Articolo(f, QStringLiteral("A,1[2]"), 2, 3.5, 0);
             f.totale = f.pagatocontanti = Cur(7);
         },
         QStringLiteral("OPENSF\nPLU,A.1(2),3.50,1,2.00\nTXT1,' '\nCASH,7.00")},
        {"DiscountFollowsASubtotal",
         [](TFattura1& f, TImpostazioniECR&) { Importo(f, QStringLiteral("Sconto"), -1.2, 1); },
         QStringLiteral("OPENSF\nSBT\nSCV,1.20\nTXT1,' '\nCASH,0.00")},
        {"TaxCodeOpensInPlaceOfOpensf",
         [](TFattura1& f, TImpostazioniECR&) {
             f.FCodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
             Articolo(f, QStringLiteral("B"), 1, 1234.5, 1);
             f.totale = Cur(1234.5);
         },
         QStringLiteral("CODF,RSSMRA80A01H501U\nPLU,B,1234.50,1,1.00\nTXT1,' '\nCASH,1234.50")},
        {"OtherPaymentsThenTheRestInCash",
         [](TFattura1& f, TImpostazioniECR&) {
             Articolo(f, QStringLiteral("C"), 1, 50, 1);
             f.totale = Cur(50);
             f.imp_AltriPag = Cur(20);
         },
         QStringLiteral("OPENSF\nPLU,C,50.00,1,1.00\nTXT1,' '\nCASH,20.00\nCASH,30.00")},
        {"CardOnAccountThenCash",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.pagatocardsospeso = true;
             Articolo(f, QStringLiteral("C"), 1, 50, 1);
             f.totale = Cur(50);
             f.pagatocard = Cur(10);
         },
         QStringLiteral("OPENSF\nPLU,C,50.00,1,1.00\nTXT1,' '\nCRT,10.00\nCASH,40.00")},
        {"TextsNeverCarryACommaOrALineBreak",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.stampa_tavolo = true;
             f.tavolo = QStringLiteral("5,6\r\nCASH,9");
         },
         QStringLiteral("OPENSF\nTXT1,' '\nTXT1,Tav. 5.6  CASH.9\nCASH,0.00")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        TImpostazioniECR imp;
        c.prepara(f, imp);
        EXPECT_EQ(Righe(ComandiScontrinoWincor(f, imp)), c.attesi.toStdString());
    }
}

TEST_F(WincorTest, DriverRunsOnTheInputFileAndSilenceIsAConnectionFailure)
{
    const QString input = path(QStringLiteral("Scontr.txt")), output = path(QStringLiteral("Scontr.out"));
    programma(input, output, QStringLiteral("lines=0"), true);
    invio();
    TFattura1 f;
    Articolo(f, QStringLiteral("A"), 1, 2, 1);
    f.totale = Cur(2);
    TTabellaStampaECR tabella;
    RegistraRendererWincor(tabella);
    s.protocollo = 16;
    ASSERT_NO_THROW(StampaScontrinoECR(tabella, nullptr, f, s));
    EXPECT_EQ(Righe(ricevuto(output)), "OPENSF\nPLU,A,2.00,1,1.00\nTXT1,' '\nCASH,2.00");

    // A driver that never ends within the bound.
    const QString lento = path(QStringLiteral("lento.sh"));
    QFile script(lento);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 2\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    set("7Ext_Rc_FileExe", lento);
    invio(300);
    EXPECT_TRUE(Raised([&] { StampaScontrinoECR(tabella, nullptr, f, s); })
                    .startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa")));
}

TEST_F(WincorTest, PreBillAndInvoiceTextLinesAndAmounts)
{
    TFattura1 f;
    Articolo(f, QStringLiteral("Camera, doppia"), 2, 617.25, 1);
    Importo(f, QStringLiteral("Sconto"), -4.5, 1);
    f.totale = Cur(1230);
    const QString stelle = QStringLiteral("TXT1,") + QString(27, u'*');
    // Label in 18 characters, amount right-aligned in 9.
    const auto riga = [](const char* etichetta, const char* importo) {
        return QStringLiteral("TXT1,") + QString::fromLatin1(etichetta).leftJustified(18) + QString::fromLatin1(importo).rightJustified(9);
    };
    EXPECT_EQ(Righe(ComandiProformaWincor(f, s)),
              Righe({QStringLiteral("NFIS"), stelle, riga("2 Camera. doppia", "1234.50"),
                     riga("SCONTO", "-4.50"), QStringLiteral("TXT1,' '"), QStringLiteral("TXT1,' '"),
                     riga("TOTALE", "1230.00"), QStringLiteral("TXT1,' '"), QStringLiteral("NFIS")}));

    f.num = 12;
    f.notaCredito = true;
    f.data = EncodeDate(2026, 5, 3);
    f.intestaz[0] = QStringLiteral("Rossi, Mario");
    Importo(f, QStringLiteral("Tassa"), 2, 1);
    f.suffix = QStringLiteral("B");
    ctx.fattura = &f;
    const QStringList r = ComandiFatturaWincor(ctx, s);
    const QString trattini = QStringLiteral("TXT1,") + QString(27, u'_');
    EXPECT_EQ(Righe(r.mid(0, 12)),
              Righe({QStringLiteral("NFIS"), stelle, QStringLiteral("TXT1,NC.N.12-B DEL 03-05-26"), QStringLiteral("TXT1,' '"),
                     QStringLiteral("TXT1,SPETT.LE:"), QStringLiteral("TXT1,Rossi. Mario"), trattini, trattini, trattini,
                     QStringLiteral("TXT1,' '"), riga("2 Camera. doppia", "1234.50"),
                     riga("SCONTO", "-4.50")}));
    EXPECT_EQ(r.value(12), riga("1 Tassa", "2.00")) << "a line without a price is one piece";
}
