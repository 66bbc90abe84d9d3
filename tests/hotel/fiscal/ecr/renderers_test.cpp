// The register renderers as builders (document + settings -> command lines), compared with
// tables, and the shared text rules: a text from the document never ends its field.
#include "ecrtestutil.h"
#include "hotel/fiscal/ecr/custom.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/dtr.h"
#include "hotel/fiscal/ecr/epsonxmlecr.h"
#include "hotel/fiscal/ecr/iswing.h"
#include "hotel/fiscal/ecr/micrelececr.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/ecr/trei.h"
#include "hotel/fiscal/register/rccoreepsonfpregivoxrt.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

TImpostazioniECR Rt()
{
    TImpostazioniECR imp;
    imp.rt = true;
    return imp;
}

} // namespace

TEST(TestiECR, AmountTextsKeepAtLeastTwoDecimals)
{
    struct Case
    {
        double importo;
        const char* testo;
    } cases[] = {{12, "12,00"}, {12.5, "12,50"}, {12.345, "12,345"}, {-3, "-3,00"}, {1234.5, "1234,50"}, {0, "0,00"}, {0.5, "0,50"}};
    for (const Case& c : cases)
        EXPECT_EQ(ImportoTestoECR(Cur(c.importo), u','), QLatin1String(c.testo)) << c.importo;
    EXPECT_EQ(SpaziECR(3), QStringLiteral("   "));
    EXPECT_EQ(SpaziECR(-1), QString());
    EXPECT_EQ(CentesimiECR(Cur(1.2399)), 123) << "cents are truncated, not rounded";
    EXPECT_EQ(CentesimiECR(Cur(-8.5)), -850);
}

TEST(TestiECR, NoFieldKindLetsATextEndItsField)
{
    const QString nome = QStringLiteral("Bar \"Da (Gino)\" <b>'\r\n3013");
    EXPECT_EQ(CampoECR(nome, TCampoECR::Virgolette), QStringLiteral("Bar  Da (Gino)  <b>'  3013"));
    EXPECT_EQ(CampoECR(nome, TCampoECR::Apostrofi), QStringLiteral("Bar \"Da (Gino)\" <b>   3013"));
    EXPECT_EQ(CampoECR(nome, TCampoECR::Parentesi), QStringLiteral("Bar \"Da  Gino \" <b>'  3013"));
    EXPECT_EQ(CampoECR(nome, TCampoECR::Tag), QStringLiteral("Bar \"Da (Gino)\"  b '  3013"));
    EXPECT_EQ(CampoFissoECR(QStringLiteral("A\nB"), 5), QStringLiteral("A B  "));
}

TEST(CustomNet, SaleLineInRtCarriesQuantityDepartmentPaddedDescriptionAndUnitPrice)
{
    TFattura1 f;
    f.scontrinoHotel = true;
    Linea(f, QStringLiteral("Acqua"), 3, 1.5, 1);
    f.Get(0).descrizione = QStringLiteral("ACQUA");
    f.totale = Cur(4.5);
    const QStringList c = ComandiScontrinoCustomNet(f, Rt());
    ASSERT_GE(c.size(), 3);
    EXPECT_EQ(c[0], QStringLiteral("70081"));
    EXPECT_EQ(c[1], QStringLiteral("33011") + "000003000" + "001" + "22" + QStringLiteral("ACQUA").leftJustified(22) + "000000150" + "00");
    EXPECT_EQ(c.last(), QStringLiteral("3013"));
    EXPECT_EQ(c[c.size() - 2], QStringLiteral("3011")) << "RT without RT mode closes with 3011";
}

TEST(CustomNet, DiscountsDependOnRtMode)
{
    struct Case
    {
        const char* nome;
        bool rt, corr70;
        QStringList attesi;
    } cases[] = {
        {"RtOff", false, false, {QStringLiteral("3003"), QStringLiteral("3101301") + "22" + QStringLiteral("SCONTO").leftJustified(22) + "000000120"}},
        {"RtOutsideRtMode", true, false, {QStringLiteral("33013") + "000001000" + "001" + "22" + QStringLiteral("SCONTO").leftJustified(22) + "000000120" + "00"}},
        {"RtMode", true, true, {QStringLiteral("3003"), QStringLiteral("33013") + "000001000" + "001" + "22" + QStringLiteral("SCONTO").leftJustified(22) + "000000120" + "00"}},
    };
    for (const Case& k : cases) {
        TFattura1 f;
        f.scontrinoHotel = true;
        Importo(f, QStringLiteral("SCONTO"), -1.2, 0);
        TImpostazioniECR imp;
        imp.rt = k.rt;
        imp.tracciatoCorr70 = k.corr70;
        const QStringList c = ComandiScontrinoCustomNet(f, imp);
        EXPECT_EQ(c.mid(1, k.attesi.size()), k.attesi) << k.nome;
    }
}

TEST(CustomNet, CustomerTextsCannotEndTheirFieldOrAddCommands)
{
    TFattura1 f;
    f.scontrinoHotel = true;
    Importo(f, QStringLiteral("CAMERA\r\n3013"), 10, 1);
    f.intestaz[0] = QStringLiteral("Rossi\n3011");
    f.FNoteFattura = QStringLiteral("nota\r3013");
    const QStringList c = ComandiScontrinoCustomNet(f, TImpostazioniECR());
    EXPECT_EQ(c.count(QStringLiteral("3013")), 1) << c.join(u'|').toStdString();
    EXPECT_EQ(c.count(QStringLiteral("3011")), 1);
    for (const QString& s : c)
        for (QChar ch : s)
            EXPECT_GE(ch.unicode(), 32) << s.toStdString();
}

TEST(QuotedRegisters, LinesAndDiscountsAsTheRegistersWantThem)
{
    struct Case
    {
        const char* nome;
        int protocollo;
        double quant, prezzo, importo;
        int reparto;
        const char* fine;
    } cases[] = {
        {"3I sale", 14, 2, 3.5, 0, 4, "700H4R"},
        {"3I discount", 14, 0, 0, -1.2, 4, "=120H4M"},
        {"DTR truncates", 21, 0, 0, 1.2399, 4, "123H4R"},
        {"I-Swing sale in department 0", 15, 1, 2, 0, 0, "200H1R"},
        {"I-Swing return", 15, 0, 0, -5, 0, "=500H4M"},
    };
    for (const Case& k : cases) {
        TFattura1 f;
        if (k.quant != 0)
            Linea(f, QStringLiteral("Acqua"), k.quant, k.prezzo, k.reparto);
        else
            Importo(f, QStringLiteral("Voce"), k.importo, k.reparto);
        f.totale = f.Get(0).importo;
        TImpostazioniECR imp;
        const QStringList c = k.protocollo == 14   ? ComandiScontrino3INet(f, imp, QString())
                              : k.protocollo == 21 ? ComandiScontrinoDtrNet(f, imp, QString())
                                                   : ComandiScontrinoISwingNet(f, imp);
        ASSERT_FALSE(c.isEmpty()) << k.nome;
        EXPECT_TRUE(c[0].endsWith(QLatin1String(k.fine))) << k.nome << ": " << c[0].toStdString();
        if (k.importo >= 0) {
            EXPECT_TRUE(c[0].startsWith(u'"') && c[0].count(u'"') == 2) << k.nome << ": " << c[0].toStdString();
        }
    }
}

TEST(QuotedRegisters, AQuoteInADescriptionBecomesAnApostrophe)
{
    TFattura1 f;
    Importo(f, QStringLiteral("ab\"c\"1H1R\ndef"), 1, 1);
    f.totale = Cur(1);
    const QStringList c = ComandiScontrino3INet(f, TImpostazioniECR(), QString());
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(c[0], QStringLiteral("\"C'1H1R DEF\"100H1R"));
}

TEST(QuotedRegisters, NothingIsBuiltWithoutAnAmount)
{
    TFattura1 f;
    Importo(f, QStringLiteral("Nota"), 0, 1);
    EXPECT_TRUE(ComandiScontrino3INet(f, TImpostazioniECR(), QString()).isEmpty());
    EXPECT_TRUE(ComandiScontrinoDtrNet(f, TImpostazioniECR(), QString()).isEmpty());
}

TEST(QuotedRegisters, VatNumberOnlyForItalianCustomersPaddedToEleven)
{
    struct Case
    {
        const char* nazione;
        bool inviata;
    } cases[] = {{"I", true}, {"IT", true}, {"RSM", true}, {"D", false}, {"", false}};
    for (const Case& k : cases) {
        TFattura1 f;
        Importo(f, QStringLiteral("Voce"), 10, 1);
        f.totale = Cur(10);
        f.pagatocontanti = Cur(10);
        f.SetPartitaIVA(QStringLiteral("1234567"));
        const QStringList c = ComandiScontrino3INet(f, TImpostazioniECR(), QLatin1String(k.nazione));
        EXPECT_EQ(c.contains(QStringLiteral("\"%1\"@39F").arg(f.FPartitaIVA.rightJustified(11, u'0'))), k.inviata)
            << k.nazione << " " << c.join(u'|').toStdString();
    }
}

TEST(QuotedRegisters, ISwingTendersFollowTheTenderType)
{
    struct Case
    {
        const char* tipo;
        QStringList pagamenti;
    } cases[] = {
        {"1", {QStringLiteral("800H5T"), QStringLiteral("200H6T")}},
        {"3", {QStringLiteral("800H6T"), QStringLiteral("5T")}},
        {"2", {}},
    };
    for (const Case& k : cases) {
        TFattura1 f;
        Importo(f, QStringLiteral("Voce"), 10, 1);
        f.totale = Cur(10);
        f.totbuoni = Cur(8);
        f.nonpagato = Cur(2);
        TImpostazioniECR imp;
        imp.tipoXonXoff = QLatin1String(k.tipo);
        EXPECT_EQ(ComandiScontrinoISwingNet(f, imp).mid(1), k.pagamenti) << k.tipo;
    }
    TFattura1 f;
    Importo(f, QStringLiteral("Voce"), 10, 1);
    TImpostazioniECR imp;
    imp.tipoXonXoff = QStringLiteral("x");
    EXPECT_THROW(ComandiScontrinoISwingNet(f, imp), EConvertError);
}

TEST(QuotedRegisters, CashClosesWhenSomethingIsLeftToPay)
{
    TFattura1 f;
    Importo(f, QStringLiteral("Voce"), 30, 1);
    f.totale = Cur(30);
    f.pagatocontanti = Cur(20);
    f.nonpagato = Cur(10);
    EXPECT_EQ(ComandiScontrino3INet(f, TImpostazioniECR(), QString()).mid(1),
              (QStringList{QStringLiteral("2000H1T"), QStringLiteral("5T")}));

    TFattura1 carta;
    Importo(carta, QStringLiteral("Voce"), 30, 1);
    carta.totale = Cur(30);
    carta.imp_ccr = Cur(30);
    EXPECT_EQ(ComandiScontrino3INet(carta, TImpostazioniECR(), QString()).mid(1), QStringList{QStringLiteral("3000H3T")});
}

TEST(DtrNet, StatusReplyGivesTheReceiptAndClosureNumbers)
{
    QByteArray r(60, ' ');
    r.replace(37, 4, "0345");
    r.replace(42, 4, "0013");
    int n = -1, z = -1;
    NumeriStatoDtr(r, n, z);
    EXPECT_EQ(n, 345);
    EXPECT_EQ(z, 12);
    NumeriStatoDtr("2X" + r, n, z);
    EXPECT_EQ(n, 345) << "a reply repeating 2X moves the fields by two";
    NumeriStatoDtr("2Xbreve", n, z);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(z, 0);
}

// In RT mode an advance line (dish "R_CodCaparra") is reversed on the receipt, or, with the
// prepaid cards' fiscal handling on, left out and settled as a payment discount.
TEST(QuotedRegisters, AdvanceLinesAreReversedOrSettledAsAPaymentDiscount)
{
    struct Case
    {
        int gestione;
        const char* custom;   // the Custom host command that starts the reversal; empty for none
        const char* virgolette;
        double acconto;
    } cases[] = {{0, "3101F05", "3000H14M", 0}, {1, "", "", 30}};
    for (const Case& k : cases) {
        TImpostazioniECR imp = Rt();
        imp.tracciatoCorr70 = true;
        imp.codCaparra = 77;
        imp.cardPrepagateGestioneFiscale = k.gestione;
        imp.cardPrepagateReparto = 5;
        const auto documento = [](TFattura1& f) {
            Importo(f, QStringLiteral("Cena"), 100, 1);
            Importo(f, QStringLiteral("Acconto"), -30, 2);
            f.Get(1).CodicePiatto = 77;
            f.totale = Cur(70);
            f.pagatocontanti = Cur(70);
        };
        TFattura1 custom, trei, dtr;
        documento(custom);
        documento(trei);
        documento(dtr);
        const QString c = ComandiScontrinoCustomNet(custom, imp).join(u'|');
        const QStringList quoted[] = {ComandiScontrino3INet(trei, imp, QString()), ComandiScontrinoDtrNet(dtr, imp, QString())};
        EXPECT_EQ(c.contains(QStringLiteral("|3101F")), *k.custom != 0) << k.gestione << c.toStdString();
        if (*k.custom)
            EXPECT_TRUE(c.contains(QLatin1String(k.custom))) << c.toStdString();
        EXPECT_FALSE(c.contains(QStringLiteral("31013"))) << "an advance is no discount";
        for (const QStringList& q : quoted) {
            EXPECT_EQ(q.contains(QStringLiteral("3000H14M")), *k.virgolette != 0) << k.gestione << q.join(u'|').toStdString();
            EXPECT_FALSE(q.contains(QStringLiteral("=3000H4M"))) << "an advance is no discount";
        }
        for (const TFattura1* f : {&custom, &trei, &dtr}) {
            EXPECT_EQ(f->accontoMultiuso, Cur(k.acconto)) << k.gestione;
            EXPECT_EQ(f->scontoAPagare, Cur(k.acconto)) << k.gestione;
        }
    }
}

// The customer heading of a take-away receipt prints only with "R_AsportoIntestaAuto".
TEST(ReceiptTrailers, TakeAwayHeadingFollowsItsSwitch)
{
    struct Case
    {
        bool asporto, intestaAuto, intestazione;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const Case& k : cases) {
        TFattura1 f;
        Importo(f, QStringLiteral("Pizza"), 8, 1);
        f.totale = Cur(8);
        f.contoAsporto = k.asporto;
        f.intestaz[0] = QStringLiteral("Mario Rossi");
        TImpostazioniECR imp;
        imp.asportoIntestaAuto = k.intestaAuto;
        const QString custom = ComandiScontrinoCustomNet(f, imp).join(u'|');
        EXPECT_EQ(custom.contains(QStringLiteral("3010140MARIO ROSSI")), k.intestazione) << k.asporto << k.intestaAuto;
        for (const QString& c : {ComandiScontrino3INet(f, imp, QString()).join(u'|'), ComandiScontrinoDtrNet(f, imp, QString()).join(u'|')})
            EXPECT_EQ(c.contains(QStringLiteral("\"MARIO ROSSI ")), k.intestazione) << k.asporto << k.intestaAuto << c.toStdString();
    }
}

TEST(ReceiptTrailers, CardLinesFollowTheirSwitchesOnEveryProtocol)
{
    TFattura1 f;
    f.scontrinoHotel = true;
    Importo(f, QStringLiteral("Voce"), 10, 1);
    f.totale = Cur(10);
    f.note[4] = QStringLiteral("card");
    f.residuoCard = Cur(12.5);
    f.nomecard = QStringLiteral("Rossi§Mario");
    f.punticard = 0;
    TImpostazioniECR imp;
    imp.stampa_residuocard = true;
    imp.stampa_nomecard = true;
    imp.stampa_punticard = true;

    const QStringList custom = ComandiScontrinoCustomNet(f, imp);
    EXPECT_TRUE(custom.contains(QStringLiteral("3010132") + QStringLiteral("** Saldo Card: 12,50").leftJustified(21)));
    const qsizetype nome = custom.indexOf(QStringLiteral("3010132") + QStringLiteral("** Nome Card: ROSSI").leftJustified(21));
    ASSERT_GT(nome, 0) << custom.join(u'|').toStdString();
    EXPECT_EQ(custom[nome + 1], QStringLiteral("3010132") + QStringLiteral("**          : MARIO").leftJustified(21));
    EXPECT_FALSE(custom.join(u'|').contains(QStringLiteral("Punti"))) << "no points, no line";

    const QStringList trei = ComandiScontrino3INet(f, imp, QString());
    EXPECT_TRUE(trei.contains(QStringLiteral("\"Saldo Card: 12,50\"@")));
    EXPECT_TRUE(trei.contains(QStringLiteral("\"*** Nome card: ROSSI\"@")));
    EXPECT_TRUE(ComandiScontrinoISwingNet(f, imp).contains(QStringLiteral("\"***          : Mario\"@")))
        << "I-Swing sends the holder's name as it is";

    TDatiECRVuoti dati;
    const QStringList micrelec = ComandiScontrinoMicrelec(f, imp, dati);
    EXPECT_TRUE(micrelec.contains(QStringLiteral("7/1/1/Saldo Card: 12.50/"))) << micrelec.join(u'|').toStdString();
    EXPECT_TRUE(micrelec.contains(QStringLiteral("7/1/1/*          : MARIO/"))) << micrelec.join(u'|').toStdString();
    TRCCoreEpsonFPRegivoxRT scrittore(QStringLiteral("127.0.0.1"), 1, -1, -2);
    const QString epson = RichiestaScontrinoEpsonXml(scrittore, f, imp, dati);
    EXPECT_TRUE(epson.contains(QStringLiteral("*** Saldo Card: 12,50"))) << epson.toStdString();
    EXPECT_TRUE(epson.contains(QStringLiteral("***          : MARIO"))) << epson.toStdString();
    EXPECT_FALSE(epson.contains(QStringLiteral("Punti"))) << "no points, no line";
}
