// The Vexil receipt: the fixed-width records a document gives, the amount field's rules,
// and the driver's result codes through the fake.
#include "driverecrfixture.h"
#include "hotel/fiscal/ecr/vexilecr.h"
#include "hotel/fiscal/register/vexil.h"
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <functional>

using namespace variz;
using namespace variz::test;

namespace {

class VexilTest : public DriverECRTest
{
};

QString Vendita(const char* prezzo, const char* descr, const char* quant)
{
    return QStringLiteral("1 ") + QString(25, u' ') + QString::fromLatin1(prezzo).leftJustified(10) + QStringLiteral("1  ") +
           QString::fromUtf8(descr).leftJustified(42) + QString::fromLatin1(quant).leftJustified(10);
}

QString Chiusura(const char* importo, const char* descr, const char* tipo)
{
    return QStringLiteral("6 ") + QString::fromLatin1(importo).leftJustified(10) + QString::fromLatin1(descr).leftJustified(36) +
           QString::fromLatin1(tipo).leftJustified(3) + QStringLiteral("0 ");
}

QString Testo(const QString& t)
{
    return QStringLiteral("5 0 ") + t.leftJustified(50);
}

} // namespace

TEST_F(VexilTest, DocumentsGiveTheirRecords)
{
    const QString apertura = QStringLiteral("0 0 0 ");
    struct Caso
    {
        const char* nome;
        std::function<void(TFattura1&, TImpostazioniECR&)> prepara;
        QStringList attesi;
    } casi[] = {
        {"FractionalQuantitySellsTheAmountOnce",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Formaggio"), 0.5, 8, 1); },
         {apertura, Vendita("4.00", "Formaggio", "1"), Chiusura("0.00", "CASSA", "1")}},
        {"WholeQuantitySellsTheUnitPrice",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Birra"), 3, 2.5, 0); },
         {apertura, Vendita("2.5", "Birra", "3"), Chiusura("0.00", "CASSA", "1")}},
        {"ZeroAmountIsATextWithTheQuantity",
         [](TFattura1& f, TImpostazioniECR&) { Linea(f, QStringLiteral("Pane"), 2, 0, 1); },
         {apertura, Testo(QStringLiteral("2 Pane")), Chiusura("0.00", "CASSA", "1")}},
        {"DiscountIsItsOwnRecord",
         [](TFattura1& f, TImpostazioniECR&) { Importo(f, QStringLiteral("       Sconto"), -1.2, 1); },
         {apertura, QStringLiteral("4 ") + QStringLiteral("Sconto").leftJustified(42) + QStringLiteral("0  000") +
                        QStringLiteral("1.2").leftJustified(10),
          Chiusura("0.00", "CASSA", "1")}},
        {"CardEqualToTheRestClosesTheReceipt",
         [](TFattura1& f, TImpostazioniECR&) {
             Linea(f, QStringLiteral("Cena"), 1, 30, 1);
             f.totale = f.imp_ccr = Cur(30);
         },
         {apertura, Vendita("30.00", "Cena", "1"), Chiusura("0.00", "CARTA DI CREDITO", "4")}},
        {"PartialCardLeavesTheRestToCash",
         [](TFattura1& f, TImpostazioniECR&) {
             Linea(f, QStringLiteral("Cena"), 1, 30, 1);
             f.totale = Cur(30);
             f.imp_ccr = Cur(10);
         },
         {apertura, Vendita("30.00", "Cena", "1"), Chiusura("10.00", "CARTA DI CREDITO", "4"), Chiusura("0.00", "CASSA", "1")}},
        {"EqualTaxCodeAndVatNumberPrintTheVatNumber",
         [](TFattura1& f, TImpostazioniECR&) { f.FCodiceFiscale = f.FPartitaIVA = QStringLiteral("01234567890"); },
         {apertura, Testo(QStringLiteral("P.I.:")), Testo(QStringLiteral("01234567890")), Testo(QString()),
          Chiusura("0.00", "CASSA", "1")}},
        {"LineBreaksNeverSplitARecord",
         [](TFattura1& f, TImpostazioniECR& s) { s.noteFisseScontrino = QStringLiteral("Grazie\r\n6 99"); },
         {apertura, Testo(QStringLiteral("Grazie  6 99")), Chiusura("0.00", "CASSA", "1")}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        TImpostazioniECR imp;
        c.prepara(f, imp);
        TVexil v(QString(), QString(), 30);
        RecordScontrinoVexil(v, f, imp, dati);
        EXPECT_EQ(Righe(v.Record()), Righe(c.attesi));
    }
}

TEST(VexilRecords, AmountsThatDoNotFitAreRefusedUnderTheRecordsHeading)
{
    EXPECT_EQ(TVexil::CampoImporto(QStringLiteral("12,5")), QStringLiteral("12.5      "));
    EXPECT_EQ(TVexil::CampoImporto(QStringLiteral("7")), QStringLiteral("7.00      "));
    TVexil v(QString(), QString(), 30);
    for (const char* testo : {"", ".5", "12345678.90"}) {
        const QString messaggio = Raised([&] { v.AggiungiProdotto(QString::fromLatin1(testo), QStringLiteral("1"), QString(), QStringLiteral("1")); });
        EXPECT_TRUE(messaggio.startsWith(QStringLiteral("VEXIL ERROR: durante l'inserimento di un prodotto"))) << testo;
        EXPECT_TRUE(messaggio.endsWith(QStringLiteral("inserito come prezzo del prodotto non è un valore valido."))) << testo;
    }
    EXPECT_TRUE(Raised([&] { v.ChiudiScontrino(QStringLiteral("0"), QStringLiteral("CASSA"), QStringLiteral("1000"), true); })
                    .endsWith(QStringLiteral("1000inserito come tipo di pagamento non è un valore corretto.")));
    EXPECT_TRUE(v.Record().isEmpty()) << "a refused record is not added";
}

TEST_F(VexilTest, DriverResultCodes)
{
    const std::pair<const char*, QString> casi[] = {
        {"5", QString()},
        {"0", QString()},
        {"20", QString()},
        {"16", QStringLiteral("L'ECR è senza carta.")},
        {"272", QStringLiteral("L'ECR è senza carta.")},
        {"guasto", QStringLiteral("L'ECR è in errore.")},
    };
    for (const auto& [codice, messaggio] : casi) {
        SCOPED_TRACE(codice);
        const QString input = path(QStringLiteral("scontrino.txt")), output = path(QStringLiteral("scontrino.rep"));
        avvia(input, output, QStringLiteral("lines=%1").arg(QString::fromLatin1(codice)));
        invio();
        TFattura1 f;
        Linea(f, QStringLiteral("Acqua"), 1, 1, 1);
        TVexil v = VexilECR(s);
        RecordScontrinoVexil(v, f, s, dati);
        const QString esito = Raised([&] { v.InviaScontrino(); });
        EXPECT_EQ(esito, messaggio.isEmpty() ? QStringLiteral("(nothing raised)") : messaggio);
        EXPECT_FALSE(QFile::exists(output)) << "the answer is removed once read";
        running.waitForFinished();
        EXPECT_EQ(Righe(ricevuto(output).mid(0, 2)), Righe({QStringLiteral("0 0 0 "), Vendita("1.00", "Acqua", "1")}));
        QFile::remove(output + QStringLiteral(".journal"));
    }
}

TEST_F(VexilTest, DocumentsCloseOnWhatTheLinesAmountTo)
{
    const auto chiusura = [](const char* importo, const char* descr, const char* tipo) {
        return QStringLiteral("6 ") + QString::fromLatin1(importo).leftJustified(10) + QString::fromLatin1(descr).leftJustified(36) +
               QString::fromLatin1(tipo).leftJustified(3) + QStringLiteral("1 ");
    };
    struct Caso
    {
        const char* nome;
        double totbuoni;
        QStringList chiusure;
    } casi[] = {
        {"DiscountedPriceIsPaidAtItsAmount", 0, {chiusura("5.00", "CASSA", "1")}},
        {"VouchersForTheWholeAmount", 5, {chiusura("5.00", "BUONI PASTO", "5")}},
        {"VouchersAndCash", 2, {chiusura("2.00", "BUONI PASTO", "5"), chiusura("3.00", "CASSA", "1")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        Linea(f, QStringLiteral("Birra"), 2, 3, 1);
        f.Get(0).importo = Cur(5);
        f.totale = Cur(5);
        f.totbuoni = Cur(c.totbuoni);
        for (bool fattura : {false, true}) {
            TVexil v(QString(), QString(), 30);
            ctx.fattura = &f;
            if (fattura)
                RecordFatturaVexil(v, ctx, s);
            else
                RecordProformaVexil(v, f, s);
            EXPECT_EQ(Righe(v.Record().filter(QRegularExpression(QStringLiteral("^6 ")))), Righe(c.chiusure)) << fattura;
            EXPECT_TRUE(v.Record().contains(QStringLiteral("5 0 ") +
                                            (QStringLiteral("2 Birra") + QString(19, u' ') + QStringLiteral("6,00")).leftJustified(50)))
                << "the line shows quantity x price";
        }
    }
}
