// The RCH receipt: the records a document gives, and the exchange with the driver program
// (the fake): the receipt, the RT reference query with "ECRData.out", the automatic reprint.
#include "documentfixture.h"
#include "driverecrfixture.h"
#include "common/core/datetime.h"
#include "hotel/fiscal/documents/giornalestampe.h"
#include "hotel/fiscal/ecr/rch.h"
#include "hotel/fiscal/ecr/stampadocumentoecr.h"
#include <gtest/gtest.h>
#include <functional>

using namespace variz;
using namespace variz::test;

namespace {

class RchTest : public DriverECRTest
{
};

struct CasoRch
{
    const char* nome;
    std::function<void(TFattura1&, TImpostazioniECR&)> prepara;
    QStringList attesi;
};

} // namespace

TEST_F(RchTest, DocumentsGiveTheirRecords)
{
    const CasoRch casi[] = {
        {"AmountsAreTruncatedCents",
         [](TFattura1& f, TImpostazioniECR&) { Importo(f, QStringLiteral("1 Acqua"), 10.4999, 0); },
         {QStringLiteral("=K"), QStringLiteral("=R1/$1049/(Acqua)"), QStringLiteral("=T1/(Contanti)")}},
        {"GiftInRtModeIsRepeatedWithTheGiftMark",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.rt = s.tracciatoCorr70 = true;
             Importo(f, QStringLiteral("1 Dolce"), 4, 2);
             f.Get(0).omaggio = true;
         },
         {QStringLiteral("=K"), QStringLiteral("=R2/$400/(Dolce)"), QStringLiteral("=R2/$400/(Dolce)/&1"),
          QStringLiteral("=T1/(Contanti)")}},
        {"GiftOutsideRtModeIsASale",
         [](TFattura1& f, TImpostazioniECR&) {
             Importo(f, QStringLiteral("1 Dolce"), 4, 2);
             f.Get(0).omaggio = true;
         },
         {QStringLiteral("=K"), QStringLiteral("=R2/$400/(Dolce)"), QStringLiteral("=T1/(Contanti)")}},
        {"DiscountOutsideRtModeIsASubtotalDiscount",
         [](TFattura1& f, TImpostazioniECR&) { Importo(f, QStringLiteral("1 Sconto"), -12.5, 3); },
         {QStringLiteral("=K"), QStringLiteral("=S"), QStringLiteral("=U/*3/$1250/(Sconto)"), QStringLiteral("=T1/(Contanti)")}},
        {"DepositInRtModeIsADeduction",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.rt = s.tracciatoCorr70 = true;
             s.caparraGestioneFiscale = 0;
             s.caparraReparto = 3;
             Importo(f, QStringLiteral("1 Caparra"), -50, 1);
             f.Get(0).tipobase = tlCaparra;
         },
         {QStringLiteral("=K"), QStringLiteral("=R3/$-5000/&3/(STORNO ACCONTO CAPARRA)"),
          QStringLiteral("=T1/(Contanti)")}},
        {"HotelDescriptionLosesItsParenthesesAndControlCharacters",
         [](TFattura1& f, TImpostazioniECR&) {
             f.scontrinoHotel = true;
             Importo(f, QStringLiteral("(Menu) pranzo\r\n=T1/$1"), 20, 1);
         },
         {QStringLiteral("=K"), QStringLiteral("=R1/$2000/(Menu pranzo  =T1/$1)"), QStringLiteral("=T1/(Contanti)")}},
        {"LotteryCodeIsCutAndPaddedToEight",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.lotteriaScontrini = true;
             f.lotteriaScontriniCodice = QStringLiteral("ABC123");
             f.totale = Cur(1);
             Importo(f, QStringLiteral("1 Acqua"), 1, 1);
         },
         {QStringLiteral("=K"), QStringLiteral("=\"/?L/$1/(  ABC123)"), QStringLiteral("=R1/$100/(Acqua)"),
          QStringLiteral("=T1/(Contanti)")}},
        {"EqualTaxCodeAndVatNumberGiveTheVatNumber",
         [](TFattura1& f, TImpostazioniECR&) {
             f.FCodiceFiscale = f.FPartitaIVA = QStringLiteral("01234567890");
             Importo(f, QStringLiteral("1 Acqua"), 1, 1);
         },
         {QStringLiteral("=K"), QStringLiteral("=\"/(P.I. 01234567890)"), QStringLiteral("=R1/$100/(Acqua)"),
          QStringLiteral("=T1/(Contanti)")}},
        {"ThreeCouponsFormOneTextField",
         [](TFattura1& f, TImpostazioniECR&) {
             f.elencoCoupon = QStringLiteral("1;x;AAA@2;y;BBB@3;z;CCC");
         },
         {QStringLiteral("=K"), QStringLiteral("=\"/(Coupon: AAA"), QStringLiteral("=\"/         BBB"),
          QStringLiteral("=\"/         CCC)"), QStringLiteral("=T1/(Contanti)")}},
        {"ShortCouponEntryPrintsWhole",
         [](TFattura1& f, TImpostazioniECR&) { f.elencoCoupon = QStringLiteral("SCONTO10"); },
         {QStringLiteral("=K"), QStringLiteral("=\"/(Coupon: SCONTO10)"), QStringLiteral("=T1/(Contanti)")}},
        {"TablesOfImmediateBillsAreNotPrinted",
         [](TFattura1& f, TImpostazioniECR& s) {
             s.stampa_tavolo = true;
             f.tavolo = QStringLiteral("IMM3");
         },
         {QStringLiteral("=K"), QStringLiteral("=T1/(Contanti)")}},
        {"CardPaysTheTotalWhenNothingElsePays",
         [](TFattura1& f, TImpostazioniECR&) {
             Importo(f, QStringLiteral("1 Cena"), 30, 1);
             f.totale = Cur(30);
             f.imp_ccr = Cur(35);
         },
         {QStringLiteral("=K"), QStringLiteral("=R1/$3000/(Cena)"), QStringLiteral("=T4/$3000/(Carta di Credito)")}},
        {"CashTenderedAboveTheRestIsWritten",
         [](TFattura1& f, TImpostazioniECR&) {
             Importo(f, QStringLiteral("1 Cena"), 30, 1);
             f.totale = Cur(30);
             f.pagatocontanti = Cur(50);
         },
         {QStringLiteral("=K"), QStringLiteral("=R1/$3000/(Cena)"), QStringLiteral("=T1/$5000/(Contanti)")}},
    };
    for (const CasoRch& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        TImpostazioniECR imp;
        c.prepara(f, imp);
        EXPECT_EQ(Righe(ComandiScontrinoRCH(f, imp, dati)), Righe(c.attesi));
    }
}

TEST(RchReferences, ClosureLineAndReprintRecord)
{
    EXPECT_EQ(ChiusuraECRDataRCH({QStringLiteral("X0041")}), 42) << "a single line";
    EXPECT_EQ(ChiusuraECRDataRCH({QStringLiteral("intestazione"), QStringLiteral("Z0007")}), 8) << "the second line";
    EXPECT_THROW(ChiusuraECRDataRCH({}), Exception);
    EXPECT_THROW(ChiusuraECRDataRCH({QStringLiteral("Zabc")}), Exception);
    EXPECT_EQ(RistampaRCH(EncodeDate(2026, 3, 16), 42), QStringLiteral("=C452/$1/&160326/[0042/]0042"));
}

TEST_F(RchTest, RtReceiptReadsItsReferencesAndReprintsWhenAsked)
{
    struct Caso
    {
        const char* nome;
        bool ristampa;
        int tipo;
        int invii;
    } casi[] = {
        {"ReprintEveryReceipt", true, 0, 3},
        {"ReprintTypeLeftAtDefault", true, -1, 2},
        {"ReprintOff", false, 0, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString input = path(QStringLiteral("Scontrino.inp")), output = path(QStringLiteral("Scontrino.out"));
        QFile::remove(output + QStringLiteral(".journal"));
        programma(input, output, QStringLiteral("lines=41|OK;file=ECRData.out:Z0041"));
        invio();
        s.rt = true;
        s.ristampaAuto = c.ristampa;
        s.ristampaAutoTipo = c.tipo;
        TFattura1 f;
        Importo(f, QStringLiteral("1 Acqua"), 1, 1);
        const QStringList comandi = ComandiScontrinoRCH(f, s, dati);
        ASSERT_NO_THROW(InviaScontrinoRCH(f, s, dati, comandi));
        EXPECT_EQ(f.fiscalReceiptNumber, 41);
        EXPECT_EQ(f.ZReportNumber, 42);
        const QStringList inviati = ricevuto(output);
        EXPECT_EQ(inviati.count(QStringLiteral("9600,N,8,1")), c.invii) << inviati.join(u'|').toStdString();
        EXPECT_TRUE(inviati.contains(QStringLiteral("<</?7")));
        EXPECT_EQ(inviati.filter(QStringLiteral("=C452/$1/&")).size(), c.invii - 2);
    }
}

TEST_F(RchTest, AReplyOfOneLineFailsTheReceipt)
{
    const QString input = path(QStringLiteral("Scontrino.inp")), output = path(QStringLiteral("Scontrino.out"));
    programma(input, output, QStringLiteral("lines=0"));
    invio();
    TFattura1 f;
    Importo(f, QStringLiteral("1 Acqua"), 1, 1);
    EXPECT_TRUE(Raised([&] { InviaScontrinoRCH(f, s, dati, ComandiScontrinoRCH(f, s, dati)); })
                    .startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa")));
}

TEST_F(RchTest, MissingEcrDataAfterThePrintRaisesWithTheReceiptNumberKept)
{
    const QString input = path(QStringLiteral("Scontrino.inp")), output = path(QStringLiteral("Scontrino.out"));
    programma(input, output, QStringLiteral("lines=41|OK"));
    invio();
    s.rt = true;
    TFattura1 f;
    Importo(f, QStringLiteral("1 Acqua"), 1, 1);
    const QString testo = Raised([&] { InviaScontrinoRCH(f, s, dati, ComandiScontrinoRCH(f, s, dati)); });
    EXPECT_TRUE(testo.contains(QStringLiteral("ECRData.out"))) << testo.toStdString();
    EXPECT_EQ(f.fiscalReceiptNumber, 41);
    EXPECT_EQ(f.ZReportNumber, 0);
}

TEST_F(RchTest, PreBillOpensAsTheSettingsSayAndAlignsItsBody)
{
    struct Caso
    {
        const char* nome;
        bool doppioTaglio;
        const char* driver;
        QStringList inizio;
    } casi[] = {
        {"PlainOpening", false, "rch-ecr-driver", {QStringLiteral("=C86"), QStringLiteral("=o")}},
        {"DoubleCutOnASwingDriver", true, "/opt/RchSwingDriver", {QStringLiteral("=C86"), QStringLiteral("=o/*1"), QStringLiteral("=H")}},
        {"DoubleCutOnAnotherDriver", true, "rch-ecr-driver", {QStringLiteral("=C86"), QStringLiteral("=o/*1")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        set("7Ext_Rc_FileExe", QString::fromLatin1(c.driver));
        invio();
        s.doppioTaglioNF = c.doppioTaglio;
        TFattura1 f;
        Linea(f, QStringLiteral("PIZZA"), 2, 6.25, 1);
        f.Get(0).articolo = QStringLiteral("PIZZA");
        f.totale = f.pagatocontanti = Cur(12.5);
        const QStringList r = ComandiProformaRCH(f, s);
        EXPECT_EQ(Righe(r.mid(0, c.inizio.size())), Righe(c.inizio));
        EXPECT_EQ(r.value(c.inizio.size()), QStringLiteral("=\"/(%1)").arg(QString(32, u'*')));
        EXPECT_EQ(r.value(c.inizio.size() + 1), QStringLiteral("=\"/(%1%2)").arg(QStringLiteral(" 2X PIZZA").leftJustified(22), QStringLiteral("12,50").rightJustified(10)));
        EXPECT_EQ(r.mid(r.size() - 2), (QStringList{QStringLiteral("=\"/( )"), QStringLiteral("=c")}))
            << "cash equal to the total prints no change";
    }
}

TEST_F(RchTest, InvoiceNumberLineAndFiscalInvoiceLines)
{
    invio();
    struct Caso
    {
        const char* nome;
        bool notaCredito;
        QString suffisso;
        QString attesa;
    } casi[] = {
        {"CreditNoteWithSuffix", true, QStringLiteral("B"), QStringLiteral("=\"/(NC.N.12-B DEL 03-05-26)")},
        {"CreditNoteWithoutSuffix", true, QString(), QStringLiteral("=\"/(NC.N.12 DEL 03-05-26)")},
        {"Invoice", false, QString(), QStringLiteral("=\"/(FAT.N.12 DEL 03-05-26)")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TFattura1 f;
        f.num = 12;
        f.notaCredito = c.notaCredito;
        f.data = EncodeDate(2026, 5, 3);
        f.suffix = c.suffisso;
        ctx.fattura = &f;
        EXPECT_EQ(ComandiFatturaRCH(ctx, s).value(3), c.attesa);
    }

    TFattura1 f;
    Linea(f, QStringLiteral("ACQUA"), 2, 1.5, 0);
    Importo(f, QStringLiteral("       (Sconto)"), -1.5, 1);
    Importo(f, QStringLiteral("corto"), 4, 2);
    f.totale = f.totbuoni = Cur(5.5);
    ctx.fattura = &f;
    s.rchIntestazPrintF = false;
    const QStringList r = ComandiFatturaFiscaleRCH(ctx, s);
    const QString trattini = QString(32, u'_');
    EXPECT_EQ(Righe(r), Righe({QStringLiteral("=C86"), QStringLiteral("=F/*4/(%1)/(%1)/(%1)/(%1)/(%1)").arg(trattini),
                               QStringLiteral("=R1/$150/*2,00/(ACQUA)"), QStringLiteral("=S"), QStringLiteral("=V/*150/(Sconto)"),
                               QStringLiteral("=R2/$400/*1,00/()"), QStringLiteral("=T2/$550/(Buoni pasto)")}))
        << "paid by vouchers: no cash";
    EXPECT_EQ(f.Get(2).prezzo, Cur(4)) << "a line without a price takes its amount";
}

namespace {

// A receipt written through the document model and the print journal, printed by the
// program's document print on the RCH driver program (the fake).
class RchEndToEndTest : public DocumentFixture
{
protected:
    QTemporaryDir dir;
    TParamList params;
    std::unique_ptr<TPostazione> ws;
    TTabellaStampaECR tabella;
    TImpostazioniECR ecr;
};

} // namespace

TEST_F(RchEndToEndTest, ReceiptLeavesMovfiscWithTheRegisterNumbers)
{
    azi();
    const int serieS = serie(QStringLiteral("SC"), QStringLiteral("S"), 7, QString());
    const QString output = dir.filePath(QStringLiteral("Scontrino.out"));
    const QString script = dir.filePath(QStringLiteral("driver.sh"));
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nexec '%1' '%2' '%3' 'lines=41|OK;file=ECRData.out:Z0041'\n")
                .arg(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"), dir.filePath(QStringLiteral("Scontrino.inp")), output)
                .toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    params.SetValue(QStringLiteral("7Ext_Rc_FileExe"), script);
    ws = std::make_unique<TPostazione>(QStringLiteral("pc"), QStringLiteral("1"), nullptr, params);
    ecr.protocollo = 0;
    ecr.rt = true;
    ecr.progr_scontrini = true;
    ecr.invio.postazione = ws.get();
    ecr.invio.registerFolder = dir.path();
    ecr.invio.waitMs = 5000;
    RegistraRendererRCH(tabella);
    TImpostazioniDocumenti imp;
    imp.progr_scontrini = true;
    TServiziStampaECR servizi;
    servizi.impostazioni = [this] { return ecr; };
    servizi.azienda = [this] { return azienda.get(); };
    servizi.connessione = [this] { return &conn(); };
    servizi.impostazioniDocumenti = [imp] { return imp; };
    servizi.tabella = &tabella;
    TStampaDocumentoECR stampa(std::move(servizi));

    TFattura1 d;
    ScontrinoCamera12(d, serieS, EncodeDate(2026, 3, 16));
    TScritturaDocumento sc = ScritturaCamera12();
    TGiornaleStampe g(*azienda, conn(), imp);
    const int codice = g.StampaEScrivi(d, sc, stampa);

    QFile inviato(output + QStringLiteral(".journal"));
    ASSERT_TRUE(inviato.open(QIODevice::ReadOnly));
    const QByteArray testo = inviato.readAll();
    EXPECT_TRUE(testo.contains("=R1/$200/(Camera 12)\r\n")) << testo.toStdString();
    EXPECT_TRUE(testo.contains("=\"/(Rif.Int.Num. 7)\r\n")) << "the receipt took its series number";
    EXPECT_TRUE(testo.contains("<</?7\r\n"));
    EXPECT_EQ(count(QStringLiteral("MOVFISC"),
                    QStringLiteral("CODICE = %1 AND TIPO = 'S' AND NUMERO = 7 AND SCONTRINORT = '0042-0041'").arg(codice)),
              1);
    EXPECT_EQ(count(QStringLiteral("GIORNALESTAMPE"), QStringLiteral("STATO = 2 AND NRSCONTRINO = 41")), 1);
}
