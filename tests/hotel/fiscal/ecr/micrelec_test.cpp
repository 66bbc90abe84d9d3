// The Micrelec renderer: the command lists of receipts and documents, and the same lists on
// the wire of the driver program's exchange files and of the register host program.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "ecrtestsupport.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/micrelececr.h"
#include "hotel/fiscal/register/fakeregisterhost.h"
#include "hotel/fiscal/register/rccoremicrelecregivox.h"
#include "support/coreapplication.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <thread>
#include <QTemporaryDir>

using namespace variz;
using namespace variz::test;

namespace {

void Righe(TFattura1& doc, int n)
{
    for (int i = 0; i < n; ++i)
        doc.AggiungiLineaRipristinata(Riga(QStringLiteral("ART %1").arg(i + 1), 1, 2.5));
    doc.totale = C(2.5 * n);
}

QStringList Coda(const QStringList& l, int n) { return l.mid(l.size() - n); }

// The commands of one message to the host program.
QStringList ComandiHost(QByteArray m)
{
    m.chop(1);   // ETX
    QStringList out;
    for (const QByteArray& c : m.split(TRCCoreRegivox::UnitSeparator))
        out << QString::fromLatin1(c);
    return out;
}

using MicrelecTest = RendererTest;

} // namespace

TEST_F(MicrelecTest, FiscalInvoicePaysCashOnlyWhatVouchersAndUnpaidLeave)
{
    struct Case
    {
        double totale, buoni, nonpagato, card;
        bool cardSospeso;
        QStringList pagamenti;
    };
    const Case cases[] = {
        {100, 20, 30, 0, false, {"5/1/50//1//", "5/2/20//1//", "5/3/30//1//"}},
        {100, 0, 0, 0, false, {"5/1/100//1//"}},
        {100, 0, 100, 0, false, {"5/3/100//1//"}},
        {80, 0, 0, 30, true, {"5/1/50//1//", "5/3/30//1//"}},
        {12.5, 0, 0, 0, false, {"5/1/12.5//1//"}},
    };
    for (const Case& c : cases) {
        TFattura1 doc;
        doc.totale = C(c.totale);
        doc.totbuoni = C(c.buoni);
        doc.nonpagato = C(c.nonpagato);
        doc.pagatocard = C(c.card);
        s.pagatocardsospeso = c.cardSospeso;
        const QStringList out = ComandiFatturaFiscaleMicrelec(doc, s, ctx, dati);
        EXPECT_EQ(Coda(out, int(c.pagamenti.size())), c.pagamenti) << c.totale << " " << c.buoni << " " << c.nonpagato;
    }
}

TEST_F(MicrelecTest, ShortDocumentsFillUpToTenLinesBeforeTheEnd)
{
    for (int n : {3, 10, 12}) {
        TFattura1 doc;
        Righe(doc, n);
        const QStringList attesa = n < 10 ? QStringList{QStringLiteral("w/1/%1/").arg(10 - n), "m/"} : QStringList{"m/"};
        for (TViaMicrelec via : {TViaMicrelec::FileScambio, TViaMicrelec::ViaHost})
            EXPECT_EQ(Coda(ComandiProformaMicrelec(doc, s, via), int(attesa.size())), attesa) << n;
        EXPECT_EQ(Coda(ComandiFatturaMicrelec(doc, s, ctx), int(attesa.size())), attesa) << n;
        const QRegularExpression riempimento(QStringLiteral("^w/1/([2-9]|10)/$"));
        EXPECT_EQ(ComandiFatturaMicrelec(doc, s, ctx).indexOf(riempimento) >= 0, n < 10) << n;
    }
}

TEST_F(MicrelecTest, PreBillThroughTheHostPutsCashAndChangeBeforeTheFill)
{
    TFattura1 doc;
    Righe(doc, 3);
    doc.pagatocontanti = C(10);
    const QString contante = "7/1/1/Pagamento contante         10,00/";
    const QString resto = "7/1/1/Resto                       2,50/";
    EXPECT_EQ(Coda(ComandiProformaMicrelec(doc, s, TViaMicrelec::ViaHost), 4),
              (QStringList{contante, resto, "w/1/7/", "m/"}));
    EXPECT_EQ(Coda(ComandiProformaMicrelec(doc, s, TViaMicrelec::FileScambio), 4),
              (QStringList{"w/1/7/", contante, resto, "m/"}));
}

TEST_F(MicrelecTest, CreditNoteTextCarriesNumberSuffixAndDate)
{
    TFattura1 doc;
    doc.notaCredito = true;
    doc.num = 12;
    doc.data = EncodeDate(2026, 3, 5);
    doc.suffix = QStringLiteral("B");
    EXPECT_TRUE(ComandiFatturaMicrelec(doc, s, ctx).contains("7/1/1/ NC.N.12-B DEL 05-03-26 /"));
    doc.notaCredito = false;
    doc.suffix.clear();
    EXPECT_TRUE(ComandiFatturaMicrelec(doc, s, ctx).contains("7/1/1/ FAT.N.12 DEL 05-03-26 /"));
}

TEST_F(MicrelecTest, TextsFromTheDocumentCannotSplitACommand)
{
    TFattura1 doc;
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("PANE/BURRO"), 2, 1.5));
    doc.intestaz[0] = QStringLiteral("Rossi/5/1/999//1//\r\n5/1/1//1//");
    doc.totale = C(3);
    const QStringList testo = ComandiFatturaMicrelec(doc, s, ctx);
    EXPECT_TRUE(testo.contains("7/1/1/ 2X PANE-BURRO              3,00/")) << testo.join('\n').toStdString();
    EXPECT_TRUE(testo.contains("7/1/1/ Rossi-5-1-999--1--  5-1-1--1-- /"));
    const QStringList fiscale = ComandiFatturaFiscaleMicrelec(doc, s, ctx, dati);
    EXPECT_TRUE(fiscale.contains("j//Rossi-5-1-999--1--  5-1-1--1--////////0"));
    EXPECT_TRUE(fiscale.contains("3/S/ 2 PANE-BURRO//2/1.5/1/0/"));
    for (const QString& c : fiscale + testo)
        EXPECT_FALSE(c.contains(u'\r') || c.contains(u'\n')) << c.toStdString();
}

TEST_F(MicrelecTest, FiscalInvoiceFillsMissingPriceAndDepartmentInTheDocument)
{
    TFattura1 doc;
    TLineaFattura1 l = Riga(QStringLiteral("SERVIZIO"), 0, 0, 0);
    l.descrizione = QStringLiteral("Servizio sala");
    l.importo = C(5);
    doc.AggiungiLineaRipristinata(l);
    doc.totale = C(5);
    dati.aliquotaReparto[1] = 10;
    const QStringList out = ComandiFatturaFiscaleMicrelec(doc, s, ctx, dati);
    EXPECT_EQ(out.value(2), "3/S/Servizio sala//1/5/1/10/");
    EXPECT_EQ(doc.Get(0).reparto, 1);
    EXPECT_EQ(doc.Get(0).prezzo, C(5));
}

TEST_F(MicrelecTest, FiscalInvoiceReadsTheCustomerTaxIdentityFromHeadingLineFour)
{
    TFattura1 doc;
    doc.totale = C(1);
    doc.intestaz[3] = QStringLiteral("P. IVA: 01234567890 CF: RSSMRA80A01H501U");
    const QStringList standard = ComandiFatturaFiscaleMicrelec(doc, s, ctx, dati);
    EXPECT_TRUE(standard.contains("'/1/01234567890/1111111111111111"));
    EXPECT_TRUE(ctx.codFiscCliente.isEmpty());
    doc.intestaz[3] = QStringLiteral("CF: RSSMRA80A01H501U");
    s.micrelecSky = true;
    doc.num = 8;
    const QStringList sky = ComandiFatturaFiscaleMicrelec(doc, s, ctx, dati);
    EXPECT_EQ(sky.value(1), "I/   000007/1/");
    EXPECT_TRUE(sky.contains("I/RSSMRA80A01H501U/0"));
}

TEST_F(MicrelecTest, ReceiptSendsItemsCommentsAndCash)
{
    TFattura1 doc;
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("CAFFE'"), 2.5, 3.4, 2));
    TLineaFattura1 sconto = Riga(QStringLiteral("SCONTO FEDELTA' CLIENTI"), 1, -1);
    doc.AggiungiLineaRipristinata(sconto);
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("ACQUA"), 0, 0));
    doc.totale = C(7.5);
    doc.num = 4;
    doc.suffix = QStringLiteral("A");
    s.progr_scontrini = true;
    const QStringList out = ComandiScontrinoMicrelec(doc, s, dati);
    EXPECT_EQ(out, (QStringList{"3/S/.5 CAFFE //2.5/3.4/2/22/", "4/1/ 1 SCONTO FEDELT//0/1/1/",
                                "7/1/1/*** Rif.Int.Num. 4-A ***/", "5/1/7.5//1//"}));
    // The zero line is corrected in the document all the same.
    EXPECT_EQ(doc.Get(2).quant, 1.0);
    doc.scontrinoHotel = true;
    EXPECT_EQ(ComandiScontrinoMicrelec(doc, s, dati).value(0), "3/S/   2.5 CAFFE //2.5/3.4/2/22/");
}

TEST_F(MicrelecTest, ReceiptInRtLayoutReturnsTheDepositAfterTheFirstSale)
{
    s.tracciatoCorr70 = true;
    s.caparraGestioneFiscale = 0;
    dati.salesType[2] = QStringLiteral("B");
    TFattura1 doc;
    TLineaFattura1 caparra = Riga(QStringLiteral("CAPARRA"), 1, -10, 3);
    caparra.tipobase = tlCaparra;
    doc.AggiungiLineaRipristinata(caparra);
    TLineaFattura1 omaggio = Riga(QStringLiteral("DOLCE"), 1, 4, 2);
    omaggio.omaggio = true;
    doc.AggiungiLineaRipristinata(omaggio);
    doc.AggiungiLineaRipristinata(Riga(QStringLiteral("VINO"), 1, 12, 1));
    doc.totale = C(6);
    const QStringList out = ComandiScontrinoMicrelec(doc, s, dati);
    EXPECT_EQ(out.mid(0, 5), (QStringList{"3/S/ 1 DOLCE//1/4/2/22///0/", "3/B/ 1 CAPARRA//1/10/3/22///1/",
                                          "3/G/ 1 DOLCE//1/4/2/22///0/", "3/S/ 1 VINO//1/12/1/22///1/", "U/"}));
}

TEST_F(MicrelecTest, LotteryCodeNeedsOneEuroAndNoTaxIdentity)
{
    s.lotteriaScontrini = true;
    for (double totale : {0.99, 1.0}) {
        TFattura1 doc;
        doc.totale = C(totale);
        doc.lotteriaScontriniCodice = QStringLiteral("ABCD1234XYZ");
        EXPECT_EQ(ComandiScontrinoMicrelec(doc, s, dati).contains("I/ABCD1234/0/"), totale >= 1.0) << totale;
        doc.FPartitaIVA = QStringLiteral("01234567890");
        EXPECT_FALSE(ComandiScontrinoMicrelec(doc, s, dati).contains("I/ABCD1234/0/"));
    }
}

// The same documents through the exchange files and through the host program.
class MicrelecWire : public MicrelecTest
{
protected:
    QTemporaryDir dir;
    QProcess driver;

    void TearDown() override
    {
        if (driver.state() != QProcess::NotRunning) {
            driver.kill();
            driver.waitForFinished();
        }
    }
    QStringList ViaFile(TStampaECR p, void (*stampa)(TStampaECR&, TViaMicrelec))
    {
        p.impostazioni.fileInput = dir.filePath(QStringLiteral("Scontrino.txt"));
        p.impostazioni.fileOutput = dir.filePath(QStringLiteral("Scontrino.rep"));
        driver.start(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"),
                     {p.impostazioni.fileInput, p.impostazioni.fileOutput, QStringLiteral("ok")});
        EXPECT_TRUE(driver.waitForStarted());
        stampa(p, TViaMicrelec::FileScambio);
        driver.waitForFinished();
        QFile f(p.impostazioni.fileOutput + QStringLiteral(".received"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList out = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    QStringList ViaHost(TStampaECR p, void (*stampa)(TStampaECR&, TViaMicrelec), bool scontrino)
    {
        QList<FakeRegisterHost::Reply> risposte{Dice("[0]"), Dice("[0]")};
        if (scontrino)
            risposte << Dice("[0]") << Dice("[0]1/0/0/0/0012/0345");
        FakeRegisterHost host(risposte);
        p.impostazioni.hostPort = host.port;
        stampa(p, TViaMicrelec::ViaHost);
        return ComandiHost(host.messages().value(0));
    }
};

TEST_F(MicrelecWire, FileAndHostCarryTheSameCommands)
{
    struct Case
    {
        const char* nome;
        void (*stampa)(TStampaECR&, TViaMicrelec);
        bool scontrino;
    };
    const Case cases[] = {
        {"receipt", &StampaScontrinoMicrelec, true},
        {"invoice text", &StampaFatturaMicrelec, false},
        {"fiscal invoice", &StampaFatturaFiscaleMicrelec, false},
    };
    for (const Case& c : cases) {
        auto documento = [] {
            auto doc = std::make_unique<TFattura1>();
            doc->AggiungiLineaRipristinata(Riga(QStringLiteral("PIZZA Caffè"), 2, 6.5));
            doc->AggiungiLineaRipristinata(Riga(QStringLiteral("SCONTO"), 1, -3));
            doc->intestaz[0] = QStringLiteral("Rossi Srl");
            doc->num = 7;
            doc->data = EncodeDate(2026, 3, 5);
            doc->totale = C(10);
            doc->totbuoni = C(4);
            return doc;
        };
        auto f1 = documento(), f2 = documento();
        DatiFatturaECR x1, x2;
        TStampaECR p1{f1.get(), s, &dati, &x1}, p2{f2.get(), s, &dati, &x2};
        const QStringList file = ViaFile(p1, c.stampa);
        const QStringList host = ViaHost(p2, c.stampa, c.scontrino);
        EXPECT_FALSE(file.isEmpty()) << c.nome;
        EXPECT_EQ(file, host) << c.nome;
    }
}

TEST_F(MicrelecWire, HostReceiptWaitsForThePrinterAndKeepsTheRegisterNumbers)
{
    ScriptedPromptService prompts;
    prompts.answerDlg(mrOk);
    SetPromptService(&prompts);
    FakeRegisterHost host({Dice("[0]"), Dice("[0]"), Dice("[0]"), Dice("[0]2C/0"), Dice("[0]"),
                           Dice("[0]1/0/0/0/0012/0345")});
    s.hostPort = host.port;
    s.rt = s.tracciatoCorr70 = true;
    TFattura1 doc;
    doc.totale = C(1);
    doc.FEthEcrInfo.ecrId = 2;
    doc.FEthEcrInfo.ecrIP = QStringLiteral("10.0.0.9");
    doc.FEthEcrInfo.ecrPort = 9100;
    TStampaECR p{&doc, s, &dati, nullptr};
    StampaScontrinoMicrelec(p, TViaMicrelec::ViaHost);
    SetPromptService(nullptr);
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(doc.ZReportNumber, 12);
    EXPECT_EQ(doc.fiscalReceiptNumber, 345);
    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 6);
    EXPECT_EQ(m[1], QByteArray("__SENDTOECR\x1f" "10.0.0.9\x1f" "9100\x03"));
    EXPECT_EQ(m[2], QByteArray(",/105\x03"));
    EXPECT_EQ(m[3], QByteArray("__SENDTOECR\x1f\x1f" "0\x03"));
}

TEST_F(MicrelecWire, HostRefusalsCarryTheMicrelecTexts)
{
    struct Case
    {
        QList<FakeRegisterHost::Reply> risposte;
        QString messaggio;
    };
    const Case cases[] = {
        {{Dice("[5]")}, "Reparto non valido (Errore 5)"},
        {{Dice("[0]"), Dice("[12]")},
         "Impossibile completare l'operazione sul registratore di cassa:\r\n\r\nPagamento non valido (Errore 12)"},
    };
    for (const Case& c : cases) {
        FakeRegisterHost host(c.risposte);
        s.hostPort = host.port;
        TFattura1 doc;
        doc.totale = C(1);
        DatiFatturaECR x;
        TStampaECR p{&doc, s, &dati, &x};
        try {
            StampaFatturaFiscaleMicrelec(p, TViaMicrelec::ViaHost);
            ADD_FAILURE() << "nothing raised";
        } catch (const EStampaNonEseguita& e) {
            EXPECT_EQ(e.message(), c.messaggio);
        }
    }
}

// A driver that takes each input file and, for the state request, writes the state file the
// request names.
class DriverStato
{
public:
    DriverStato(QString input, QByteArray stato, int file) : m_input(std::move(input)), m_stato(std::move(stato))
    {
        m_thread = std::thread([this, file] {
            for (int preso = 0; preso < file;) {
                QFile f(m_input);
                if (!f.open(QIODevice::ReadOnly)) {
                    QThread::msleep(20);
                    continue;
                }
                const QByteArray job = f.readAll();
                f.close();
                QFile::remove(m_input);
                ++preso;
                if (job.startsWith("READINFO:S;") && !m_stato.isNull()) {
                    QFile out(QString::fromLatin1(job.mid(11, job.indexOf(';', 11) - 11)));
                    out.open(QIODevice::WriteOnly);
                    out.write(m_stato);
                }
            }
        });
    }
    ~DriverStato() { m_thread.join(); }

private:
    QString m_input;
    QByteArray m_stato;
    std::thread m_thread;
};

TEST_F(MicrelecWire, FileReceiptReadsTheRegisterNumbersFromTheStateFile)
{
    struct Case
    {
        const char* nome;
        QByteArray stato;   // null: the driver writes none
        int z, n;
        QString errore;
    };
    const Case cases[] = {
        {"state file", "<?xml version=\"1.0\"?><ReadInfo><UltimoScontrinoFiscale>345</UltimoScontrinoFiscale>"
                       "<ProssimoAzzeramento>12</ProssimoAzzeramento></ReadInfo>", 12, 345, {}},
        {"no state file", QByteArray(), 7, 8, {}},
        {"not XML", "ERRORE", 7, 8,
         "[TRCCoreMicrelec]\r\n\r\nErrore durante la comunicazione col registratore di cassa: NO XML READINFO RESPONSE"},
    };
    for (const Case& c : cases) {
        s.rt = s.tracciatoCorr70 = true;
        s.fileInput = dir.filePath(QStringLiteral("Scontrino.txt"));
        s.fileOutput = dir.filePath(QStringLiteral("Scontrino.rep"));
        s.attesaReadInfoMs = 1500;
        // A state file of an earlier run is never read.
        QFile vecchio(dir.filePath(QStringLiteral("ReadInfo.xml")));
        vecchio.open(QIODevice::WriteOnly);
        vecchio.write("<ReadInfo><UltimoScontrinoFiscale>1</UltimoScontrinoFiscale><ProssimoAzzeramento>1</ProssimoAzzeramento></ReadInfo>");
        vecchio.close();
        TFattura1 doc;
        doc.totale = C(1);
        doc.ZReportNumber = 7;
        doc.fiscalReceiptNumber = 8;
        QString errore;
        {
            DriverStato driver(s.fileInput, c.stato, 2);
            try {
                InviaScontrinoMicrelecFile(doc, s, ComandiScontrinoMicrelec(doc, s, dati));
            } catch (const Exception& e) {
                errore = e.message();
            }
        }
        EXPECT_EQ(errore, c.errore) << c.nome;
        EXPECT_EQ(doc.ZReportNumber, c.z) << c.nome;
        EXPECT_EQ(doc.fiscalReceiptNumber, c.n) << c.nome;
    }
}
