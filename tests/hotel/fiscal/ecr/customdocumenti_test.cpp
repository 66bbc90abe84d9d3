// The Custom documents: the command bodies as tables, and on the serial register (a
// pseudo-terminal playing the register) an error answer with code 00 that lets the document
// go on and one with code 05 that stops it.
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/ecr/custom.h"
#include "hotel/fiscal/ecr/testiecr.h"
#include "hotel/fiscal/register/rccorecustom.h"
#include "ptyregister.h"
#include <gtest/gtest.h>
#include <thread>

using namespace variz;
using namespace variz::test;

namespace {

// The register's side of one command: acknowledge, answer, take the link's acknowledgement.
void Rispondi(PtyRegister& pty, const QByteArray& risposta)
{
    pty.readFrame();
    pty.write("\x06");
    pty.write(risposta);
    pty.readFrame();
}

} // namespace

TEST(CustomDocumenti, FiscalInvoiceOpensWithTheTotalAndClosesWithTheFiscalTotalLine)
{
    TFattura1 f;
    f.num = 9;
    Importo(f, QStringLiteral("Camera"), 1234.5, 1);
    DatiFatturaFiscaleECR dati;
    dati.fattura = &f;
    for (TViaCustom via : {TViaCustom::Seriale, TViaCustom::Host}) {
        const QStringList c = ComandiFatturaFiscaleCustom(dati, TImpostazioniECR(), via);
        ASSERT_GE(c.size(), 6);
        EXPECT_EQ(c.mid(0, 4), (QStringList{QStringLiteral("70081"), QStringLiteral("70081"), QStringLiteral("400121000123450"),
                                            QStringLiteral("4002")}));
        EXPECT_EQ(c[c.size() - 2], QStringLiteral("4003F19TOTALE FATTURA EURO000123450"));
        EXPECT_EQ(c.last(), QStringLiteral("4006"));
    }
}

TEST(CustomDocumenti, TextLinesCarryAttributeLengthAndAPaddedText)
{
    TFattura1 f;
    Importo(f, QStringLiteral("Pizza margherita con bufala"), 7.5, 1);
    Importo(f, QStringLiteral("Sconto"), -1, 1);
    f.totale = Cur(6.5);
    const QStringList c = ComandiProformaCustom(f, TImpostazioniECR(), TViaCustom::Seriale);
    EXPECT_EQ(c.mid(0, 4), (QStringList{QStringLiteral("70081"), QStringLiteral("40011"), QStringLiteral("4002"),
                                        QStringLiteral("4003132") + SpaziECR(32)}));
    EXPECT_EQ(c[4], QStringLiteral("4003132") + QStringLiteral("Pizza margherita con").leftJustified(21) + QStringLiteral("       7,50"));
    EXPECT_EQ(c[5], QStringLiteral("4003132") + QStringLiteral("SCONTO").leftJustified(21) + QStringLiteral("      -1,00")) << c[5].toStdString();
    EXPECT_TRUE(c.contains(QStringLiteral("4003132TOTALE") + QStringLiteral("6,50").rightJustified(26))) << c.join(u'|').toStdString();
    EXPECT_EQ(c.last(), QStringLiteral("4004"));
}

TEST(CustomDocumenti, InvoiceTextNumberSuffixesDifferOnTheHost)
{
    TFattura1 f;
    f.num = 12;
    f.suffix = QStringLiteral("A");
    f.data = EncodeDate(2026, 3, 5);
    DatiFatturaECR dati;
    dati.fattura = &f;
    TImpostazioniECR imp;
    imp.suffissoAzFattura = QStringLiteral("X");
    EXPECT_TRUE(ComandiFatturaCustom(dati, imp, TViaCustom::Seriale)
                    .contains(QStringLiteral("4003136") + QStringLiteral("FATTURA N.12/X/A DEL 05/03/26").leftJustified(36)));
    EXPECT_TRUE(ComandiFatturaCustom(dati, imp, TViaCustom::Host)
                    .contains(QStringLiteral("4003136") + QStringLiteral("FATTURA N.12/X-A DEL 05/03/26").leftJustified(36)));
}

TEST(CustomDocumenti, SerialErrorAnswerWithCode00GoesOnAnd05Stops)
{
    struct Case
    {
        QByteArray risposta;
        int inviati;
        QString errore;
    } cases[] = {
        {QByteArray("\x02" "00" "0ERR00" "xx\x03", 12), 3, {}},
        {QByteArray("\x02" "00" "0ERR05" "xx\x03", 12), 1,
         QStringLiteral("Si è verificato un errore durante l'invio dei dati al registratore di cassa (Errore 5)")},
    };
    for (const Case& k : cases) {
        PtyRegister pty;
        TRCCoreCustom link(pty.path, 6, 4, 0, 0, 0);
        link.FReplyTimeout = 2000;
        link.Connect();
        int visti = 0;
        std::thread reg([&] {
            for (int i = 0; i < (k.errore.isEmpty() ? 3 : 1); ++i) {
                Rispondi(pty, k.risposta);
                ++visti;
            }
        });
        const QString errore = Raised([&] {
            InviaComandiCustomSeriale(link, {QStringLiteral("40011"), QStringLiteral("4002"), QStringLiteral("4004")}, true);
        });
        reg.join();
        EXPECT_EQ(visti, k.inviati);
        EXPECT_EQ(errore, k.errore.isEmpty() ? QStringLiteral("(nothing raised)") : k.errore);
        EXPECT_TRUE(pty.readBytes(1, 200).isEmpty()) << "nothing is sent after an error answer";
    }
}

TEST(CustomSeriale, ReceiptOnTheSerialRegister)
{
    TFattura1 f;
    Linea(f, QStringLiteral("Acqua"), 2, 1.5, 0);
    Importo(f, QStringLiteral("Sconto"), -0.5, 1);
    f.totale = Cur(2.5);
    f.pagatocontanti = Cur(2.5);
    DatiECRFissi dati;
    const QStringList c = ComandiScontrinoCustom(f, TImpostazioniECR(), dati);
    ASSERT_GE(c.size(), 6);
    EXPECT_EQ(c[0], QStringLiteral("70081"));
    EXPECT_EQ(c[1], QStringLiteral("3101101") + QStringLiteral("22") + CampoFissoECR(QStringLiteral(" 2 Acqua"), 22) + QStringLiteral("000000300"));
    EXPECT_EQ(c[2], QStringLiteral("3003")) << "a discount on the last line";
    EXPECT_EQ(c[3], QStringLiteral("3001322") + CampoFissoECR(QStringLiteral("to"), 22) + QStringLiteral("000000050"));
    EXPECT_EQ(c[4], QStringLiteral("300422CONTANTI              000000250"));
    EXPECT_EQ(c.mid(c.size() - 2), (QStringList{QStringLiteral("3011"), QStringLiteral("3013")}));
}

// Other and pending payments go out under their payment type's description, whole; the
// fixed text when the type has none, and never a character that would end the command.
TEST(CustomSeriale, PaymentsCarryTheDescriptionOfTheirType)
{
    DatiECRFissi dati;
    dati.descrizione = {{3, QStringLiteral("Satispay")}, {4, QStringLiteral("Buono regalo di lunga durata")},
                        {5, QStringLiteral("Bonifico\r\n3013")}};
    struct Case
    {
        int altri, pendenti;
        const char* rigaAltri;
        const char* rigaPendenti;
    } cases[] = {
        {3, 4, "300422Satispay000000700", "300622Buono regalo di lunga durata000000200"},
        {9, 0, "300422ALTRI PAGAMENTI000000700", "300622CARTA CREDITO/BANCOMAT000000200"},
        {5, 5, "300422Bonifico  3013000000700", "300622Bonifico  3013000000200"},
    };
    for (const Case& k : cases) {
        TFattura1 f;
        Importo(f, QStringLiteral("Cena"), 9, 1);
        f.totale = Cur(9);
        f.imp_AltriPag = Cur(7);
        f.cod_AltriPag = k.altri;
        f.imp_PagPendenti = Cur(2);
        f.cod_PagPendenti = k.pendenti;
        const QStringList c = ComandiScontrinoCustom(f, TImpostazioniECR(), dati);
        const qsizetype i = c.indexOf(QLatin1String(k.rigaAltri));
        ASSERT_GE(i, 0) << k.altri << c.join(u'|').toStdString();
        EXPECT_EQ(c.value(i + 1), QLatin1String(k.rigaPendenti)) << k.pendenti;
        EXPECT_EQ(c.value(i + 2), QStringLiteral("300422CONTANTI              000000000"));
    }
}

TEST(CustomSeriale, ReceiptLeftOpenIsCancelledBeforeTheNewOne)
{
    PtyRegister pty;
    TRCCoreCustom link(pty.path, 6, 4, 0, 0, 0);
    link.FReplyTimeout = 2000;
    link.Connect();
    const QStringList batch{QStringLiteral("70081"), QStringLiteral("3011"), QStringLiteral("3013")};
    QList<QByteArray> visti;
    std::thread reg([&] {
        for (int i = 0; i < 2 + 3 + int(batch.size()); ++i) {
            visti << pty.readFrame();
            pty.write("\x06");
            pty.write(i == 1 ? QByteArray("\x02" "000ABCD1XY\x03") : QByteArray("\x02" "00OK\x03"));
            pty.readFrame();
        }
    });
    EXPECT_NO_THROW(InviaScontrinoCustomSeriale(link, batch));
    reg.join();
    ASSERT_EQ(visti.size(), 8);
    EXPECT_TRUE(visti[0].contains("30161"));
    EXPECT_TRUE(visti[1].contains("1011"));
    EXPECT_TRUE(visti[2].contains("3001822ANNULLAMENTO          000000000")) << visti[2].toStdString();
    EXPECT_TRUE(visti[5].contains("70081"));
}
