// The 3I and DTR documents through the register host program, as builders: the fiscal
// invoice's number and heading fields, its sale and discount commands, the invoice text
// filled to its length, and the same pre-bill on both protocols.
#include "ecrtestutil.h"
#include "hotel/fiscal/ecr/documenti3i.h"
#include "hotel/fiscal/ecr/renderersecr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

QStringList Fiscale(TFattura1& f, bool dtr)
{
    DatiFatturaFiscaleECR dati;
    dati.fattura = &f;
    PreparaDatiFatturaFiscaleECR(nullptr, dati);
    return ComandiFatturaFiscale3I(dati, TImpostazioniECR(), dtr ? DialettoDocumentiDtr() : TDialettoDocumenti3I());
}

} // namespace

TEST(Documenti3I, FiscalInvoiceNumberAndHeadingFields)
{
    struct Case
    {
        const char* nome;
        bool dtr;
        int num;
        const char* intestaz0;
        const char* intestaz3;
        const char* numero;
        const char* campo0;
        const char* campo3;
    } cases[] = {
        {"3I", false, 42, "Rossi", "P. IVA: 01234567890 CF: RSSMRA80A01L219X", "\"00042\"19F", "\"Rossi\"192F", "\"01234567890\"195F"},
        {"3I long number", false, 123456, "", "CF: RSSMRA80A01L219X", "\"123456\"19F", "\"______________________________\"192F",
         "\"RSSMRA80A01L219X\"196F"},
        {"3I neither", false, 1, "Rossi", "Via Roma", "\"00001\"19F", "\"Rossi\"192F", "\"______________________________\"195F"},
        {"DTR", true, 7, "", "P. IVA: 01234567890", "\"00007\"101M", "\"______________________________\"@38F", "\"01234567890\"@38F"},
    };
    for (const Case& k : cases) {
        TFattura1 f;
        f.num = k.num;
        f.intestaz[0] = QString::fromUtf8(k.intestaz0);
        f.intestaz[3] = QString::fromUtf8(k.intestaz3);
        const QStringList c = Fiscale(f, k.dtr);
        ASSERT_GE(c.size(), 6) << k.nome;
        EXPECT_EQ(c[0], QStringLiteral("a")) << k.nome;
        EXPECT_EQ(c[1], QString::fromUtf8(k.numero)) << k.nome;
        EXPECT_EQ(c[2], QString::fromUtf8(k.campo0)) << k.nome;
        EXPECT_EQ(c[5], QString::fromUtf8(k.campo3)) << k.nome;
        EXPECT_EQ(c.last(), QStringLiteral("1T")) << k.nome;
    }
}

TEST(Documenti3I, FiscalInvoiceSalesTruncateThePriceAndDiscountsCarryNoQuantity)
{
    TFattura1 f;
    Linea(f, QStringLiteral("Caffè"), 2, 1.505, 0);
    Importo(f, QStringLiteral("Sconto"), -2.5, 1);
    f.Get(1).articolo = QStringLiteral("Sconto");
    const QStringList c = Fiscale(f, false);
    EXPECT_EQ(c.mid(6, 2), (QStringList{QStringLiteral("\"Caffe'\"2.00*150H1R"), QStringLiteral("=250H4M")}));
    EXPECT_EQ(f.Get(1).quant, 1) << "a line without quantity is written back with 1";
}

TEST(Documenti3I, InvoiceTextIsFilledSoThatTheCloseIsAtLeastThe26thCommand)
{
    TFattura1 f;
    f.num = 5;
    f.data = EncodeDate(2026, 3, 5);
    f.suffix = QStringLiteral("A");
    Linea(f, QStringLiteral("Camera"), 1, 80, 1);
    f.totale = Cur(80);
    f.perciva[1] = Cur(10);
    f.imponibile[1] = Cur(72.73);
    f.iva[1] = Cur(7.27);
    DatiFatturaECR dati;
    dati.fattura = &f;
    TImpostazioniECR imp;
    imp.suffissoAzFattura = QStringLiteral("X");
    imp.ragioneSociale = QStringLiteral("Hotel \"Sole\"");
    const QStringList c = ComandiFattura3I(dati, imp);
    EXPECT_EQ(c.size(), 26);
    EXPECT_EQ(c.last(), QStringLiteral("J"));
    EXPECT_TRUE(c.contains(QStringLiteral("\"FATTURA N.5/X-A DEL 05/03/26\"@")));
    EXPECT_TRUE(c.contains(QStringLiteral("\"Hotel 'Sole'\"@"))) << "a quote cannot end the text field";
    EXPECT_TRUE(c.contains(QStringLiteral("\"IMPONIBILE") + SpaziECR(17) + QStringLiteral("72,73\"@")));
    EXPECT_TRUE(c.contains(QStringLiteral("\"IVA(10,00)") + SpaziECR(18) + QStringLiteral("7,27\"@")));
    for (const QString& s : c) {
        if (s.startsWith(QStringLiteral("\" 1X"))) {
            EXPECT_EQ(s.size(), 32 + 3) << s.toStdString();
        }
    }
}

TEST(Documenti3I, PreBillIsTheSameOnDtrAsOn3I)
{
    TTabellaStampaECR tabella;
    RegistraRendererECRProgramma(tabella);
    TFattura1 f;
    Linea(f, QStringLiteral("Pizza"), 2, 7.5, 1);
    Importo(f, QStringLiteral("Sconto"), -1, 1);
    f.totale = Cur(14);
    f.pagatocontanti = Cur(20);
    TImpostazioniECR imp;
    imp.protocollo = 14;
    const QStringList trei = StampaProformaECR(tabella, f, imp, true);
    imp.protocollo = 21;
    EXPECT_EQ(StampaProformaECR(tabella, f, imp, true), trei);
    EXPECT_TRUE(trei.contains(QStringLiteral("\"Resto") + SpaziECR(32 - 5 - 4) + QStringLiteral("6,00\"@"))) << trei.join(u'|').toStdString();
    EXPECT_EQ(trei.first(), QStringLiteral("a"));
    EXPECT_EQ(trei.last(), QStringLiteral("J"));
}

TEST(Documenti3I, ISwingPreBillIsFilledTo25LinesAndHasNoLeadingA)
{
    TFattura1 f;
    for (int i = 0; i < 3; ++i)
        Linea(f, QStringLiteral("Caffè"), 1.5, 1, 1);
    f.totale = Cur(4.5);
    const QStringList c = ComandiProforma3I(f, TImpostazioniECR(), DialettoTestiISwing());
    ASSERT_EQ(c.size(), 26);
    EXPECT_EQ(c.first(), QStringLiteral("j"));
    EXPECT_EQ(c.last(), QStringLiteral("J"));
    EXPECT_EQ(c[4], QStringLiteral("\"") + QStringLiteral("1,500X CAFFE").leftJustified(28) + QStringLiteral("1,50\"@")) << c[4].toStdString();
    EXPECT_EQ(c[8], QStringLiteral("\"T0TALE") + QStringLiteral("4,50").rightJustified(26) + QStringLiteral("\"@"));
}
