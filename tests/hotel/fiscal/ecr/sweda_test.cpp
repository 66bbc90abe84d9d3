// The Sweda Micropos and RS40 receipts: the "KX" commands of a document, and the whole
// receipt on a scripted register behind a pseudo-terminal, each command acknowledged.
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/sweda.h"
#include "ptyregister.h"
#include <gtest/gtest.h>
#include <thread>

using namespace variz;
using namespace variz::test;

namespace {

using SwedaTest = RendererTest;

// A line as the till writes it: four characters of quantity column, then the text.
TLineaFattura1 Voce(const QString& testo, double importo, int reparto = 1)
{
    TLineaFattura1 l;
    l.descrizione = QStringLiteral("  1 ") + testo;
    l.quant = 1;
    l.importo = C(importo);
    l.prezzo = C(importo);
    l.reparto = reparto;
    return l;
}

void Documento(TFattura1& f, std::initializer_list<TLineaFattura1> righe)
{
    for (const TLineaFattura1& l : righe)
        f.AggiungiLineaRipristinata(l);
}

} // namespace

TEST_F(SwedaTest, LinesBecomeCentsDepartmentAndDescriptionInEachDialect)
{
    struct Case
    {
        TLineaFattura1 riga;
        QStringList sweda, rs40;
    };
    const QString trenta = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    const Case cases[] = {
        // A half cent goes to the even cent on Sweda, is truncated on RS40.
        {Voce("PIZZA", 12.345), {"KX1234R1PIZZA"}, {"KX1234R1 PIZZA"}},
        {Voce("PIZZA", 12.355), {"KX1236R1PIZZA"}, {"KX1235R1 PIZZA"}},
        {Voce("SCONTO", -2.00, 3), {"KX- ", "KX200GE"}, {"KX-200R3 SCONTO"}},
        {Voce("OMAGGIO", 0), {}, {"KX0R1 OMAGGIO"}},
        {Voce(trenta, 5, 0), {"KX500R1" + trenta.left(20)}, {"KX500R1 " + trenta.left(24)}},
        // 10,000.00 and more keep their plain digits.
        {Voce("SALA", 12345.67, 2), {"KX1234567R2SALA"}, {"KX1234567R2 SALA"}},
        // A line break inside the text cannot end the command.
        {Voce("DUE\r\nKXT1", 1), {"KX100R1DUE  KXT1"}, {"KX100R1 DUE  KXT1"}},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        Documento(f, {c.riga});
        const QStringList sweda = ComandiScontrinoSweda(f, s);
        EXPECT_EQ(sweda.mid(4, sweda.size() - 6), c.sweda) << c.riga.descrizione.toStdString();
        const QStringList rs40 = ComandiScontrinoRS40(f, s);
        EXPECT_EQ(rs40.mid(1, rs40.size() - 3), c.rs40) << c.riga.descrizione.toStdString();
    }
}

TEST_F(SwedaTest, OpeningAndClosingFrameTheLinesAndLeftOutLinesSendNothing)
{
    s.codOmaggio = 77;
    TLineaFattura1 coperto = Voce("COPERTO", 0);
    coperto.piattoCopertoNonStampare = true;
    TLineaFattura1 omaggio = Voce("REGALO", 4);
    omaggio.CodicePiatto = 77;
    TFattura1 f;
        Documento(f, {coperto, omaggio});
    EXPECT_EQ(ComandiScontrinoSweda(f, s),
              (QStringList{"KXCL", "KXAC", "KXSETav: ", "KXSECam: ", "KXST", "KXT1"}));
    EXPECT_EQ(ComandiScontrinoRS40(f, s), (QStringList{"KXCL", "KXST", "KXT1"}));

    f.tavolo = QStringLiteral("12\rKXT1");
    f.cameriere = QStringLiteral("MARIO");
    const QStringList c = ComandiScontrinoSweda(f, s);
    EXPECT_EQ(c.mid(2, 2), (QStringList{"KXSETav: 12 KXT1", "KXSECam: MARIO"}));
}

TEST_F(SwedaTest, TheReceiptReachesTheRegisterOneAcknowledgedLineAtATime)
{
    struct Case
    {
        int protocollo;
        QByteArray atteso;
    };
    const Case cases[] = {
        {2, "KXCL\r\nKXAC\r\nKXSETav: \r\nKXSECam: \r\nKX250R1PANE\r\nKXST\r\nKXT1\r\n"},
        {6, "KXCL\rKX250R1 PANE\rKXST\rKXT1\r"},
    };
    for (const Case& c : cases) {
        TTabellaStampaECR tabella;
        RegistraRendererSweda(tabella);
        PtyRegister pty;
        s.protocollo = c.protocollo;
        s.collegamento.port = pty.path;
        s.collegamento.baud = 6;
        s.collegamento.databits = 4;
        TFattura1 f;
        Documento(f, {Voce("PANE", 2.5)});
        QByteArray ricevuto;
        std::thread registro([&] {
            const char fine = c.protocollo == 2 ? '\n' : '\r';
            for (int n = 0; n < 20; ++n) {
                QByteArray riga;
                while (!riga.endsWith(fine)) {
                    const QByteArray b = pty.readBytes(1, 1500);
                    if (b.isEmpty())
                        return;
                    riga += b;
                }
                ricevuto += riga;
                pty.write("\x04");
                if (riga.startsWith("KXT1"))
                    return;
            }
        });
        EXPECT_NO_THROW(StampaScontrinoECR(tabella, nullptr, f, s));
        registro.join();
        EXPECT_EQ(ricevuto, c.atteso);
    }
}
