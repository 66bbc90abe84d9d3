// The Italiana Macchi register: the commands of receipts and non-fiscal documents, and the
// acknowledged frames on a scripted register behind a pseudo-terminal.
#include "common/core/datetime.h"
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/macchi.h"
#include "hotel/fiscal/register/rccoreitalianamacchi.h"
#include "ptyregister.h"
#include <gtest/gtest.h>
#include <thread>

using namespace variz;
using namespace variz::test;

namespace {

void Documento(TFattura1& f, std::initializer_list<TLineaFattura1> righe)
{
    for (const TLineaFattura1& l : righe) {
        f.AggiungiLineaRipristinata(l);
        f.totale += l.importo;
    }
}

// Plays the register: answers each frame with the next scripted bytes (ACK once the script
// has run out) and keeps the frames, until the link is silent.
struct RegistroMacchi
{
    PtyRegister pty;
    QList<QByteArray> risposte;
    QList<QByteArray> frame;
    std::thread thread;

    void avvia()
    {
        thread = std::thread([this] {
            for (int i = 0;; ++i) {
                const QByteArray f = pty.readFrame(800);
                if (f.isEmpty())
                    return;
                frame << f;
                pty.write(i < risposte.size() ? risposte[i] : QByteArray("\x06"));
            }
        });
    }
    // The data of each coded frame (letter and data), "F44" for the opening one.
    QStringList comandi() const
    {
        QStringList out;
        for (const QByteArray& f : frame)
            out << QString::fromLatin1(f.startsWith("\x02" "F44") ? f.mid(1, 3) : f.mid(4, f.size() - 7));
        return out;
    }
    ~RegistroMacchi()
    {
        if (thread.joinable())
            thread.join();
    }
};

using MacchiTest = RendererTest;

} // namespace

TEST_F(MacchiTest, ReceiptLinesCarryDepartmentTextAndCents)
{
    struct Case
    {
        TLineaFattura1 riga;
        QStringList comandi;
    };
    const Case cases[] = {
        {Riga("PIZZA", 3, 1.25, 0), {"R013 PIZZA        00000375", "T0000000000"}},
        {Riga("Caffè macchiato", 1, 1.2, 4), {"R04Caffe macchi   00000120", "T0000000000"}},
        {Riga("SCONTO", 1, -2.5, 1), {"S00000250"}},
        {Riga("ACQUA", 1, 0, 1), {}},
        // A line without its unit price is sold at its amount.
        {[] { TLineaFattura1 l = Riga("VINO", 2, 0, 1); l.importo = C(9); return l; }(), {"R012 VINO         00000900", "T0000000000"}},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        Documento(f, {c.riga});
        EXPECT_EQ(ComandiScontrinoItalianaMacchi(f, s), c.comandi) << c.riga.articolo.toStdString();
    }
}

TEST_F(MacchiTest, VouchersAndSuspendedCardArePaidTogetherAndTheRestClosesTheReceipt)
{
    struct Case
    {
        bool cardSospesa;
        double buoni, carta, nonpagato;
        QStringList pagamenti;
    };
    const Case cases[] = {
        {false, 20, 0, 0, {"T0100002000"}},
        {true, 5, 10, 0, {"T0100001500", "T0000000000"}},
        {false, 5, 0, 3, {"T0100000800", "T0000000000"}},
    };
    for (const Case& c : cases) {
        s.pagatocardsospeso = c.cardSospesa;
        TFattura1 f;
        Documento(f, {Riga("CENA", 1, 20, 1)});
        f.totbuoni = C(c.buoni);
        f.pagatocard = C(c.carta);
        f.nonpagato = C(c.nonpagato);
        EXPECT_EQ(ComandiScontrinoItalianaMacchi(f, s).mid(1), c.pagamenti) << c.buoni;
    }
}

TEST_F(MacchiTest, DocumentLinesKeepEveryDigitOfTheAmount)
{
    TFattura1 f;
    Documento(f, {Riga("CAMERA MATRIMONIALE", 1, 12345.67, 1), Riga("BAR", 1, 3, 1)});
    const QStringList c = ComandiProformaItalianaMacchi(f, s);
    EXPECT_EQ(c.mid(0, 3), (QStringList{"p01" + QString(24, u' ') + "0", "p02     1 CAMERA M12.345,670",
                                        "p02" + QStringLiteral("     1 BAR").leftJustified(16) + "    3,00" + "0"}));
    EXPECT_EQ(c.mid(3, 3), (QStringList{"p02" + QString(24, u'-') + "0", "p02T0TALE " + QStringLiteral("12.348,67").rightJustified(17) + "1",
                                        "p02CONTANTI " + QStringLiteral("12.348,67").rightJustified(15) + "0"}));
    EXPECT_EQ(c.last(), "p03" + QString(24, u' ') + "0");

    f.num = 12;
    f.suffix = QStringLiteral("B");
    f.data = EncodeDate(2026, 3, 3);
    s.disIntestEsercente = true;
    ctx.fattura = &f;
    EXPECT_EQ(ComandiFatturaItalianaMacchi(ctx, s)[1], "p02FATT.N.12/B DEL 03/03/26" + QString(24, u' ') + "0");
}

TEST_F(MacchiTest, EveryFrameWaitsForItsAnswerAndAnErrorStopsThePrint)
{
    struct Case
    {
        const char* nome;
        TDocumentoMacchi tipo;
        QList<QByteArray> risposte;
        QString errore;
        QStringList ricevuti;
    };
    const QString chiusura = "p03" + QString(24, u' ') + "0";
    const QString apertura = "p01" + QString(24, u' ') + "0";
    const QString testa = QStringLiteral("Errore durante la comunicazione col registratore di cassa!\r\n");
    const Case cases[] = {
        {"all acknowledged", TDocumentoMacchi::Scontrino, {}, {}, {"F44", "R01     3 PIZZA   00000375", "T0000000000"}},
        {"a NAK to the opening", TDocumentoMacchi::Scontrino, {"\x15"}, testa + "(NACK = errore fisico)", {"F44"}},
        {"a handled error cancels the receipt", TDocumentoMacchi::Scontrino, {"\x06", "\x0a\x06"},
         testa + "(LF+ACK = errore logico gestito sul registratore)", {"F44", "R01     3 PIZZA   00000375", "N"}},
        {"a handled error closes the document", TDocumentoMacchi::NonFiscale, {"\x06", "\x06", "\x0a\x06"},
         testa + "(LF+ACK = errore logico gestito sul registratore)", {"F44", apertura, "R01     3 PIZZA   00000375", chiusura}},
        {"not ready", TDocumentoMacchi::Scontrino, {"\x06", "\x0d"}, testa + "(CR = registratore non pronto a ricevere comandi)",
         {"F44", "R01     3 PIZZA   00000375"}},
    };
    for (const Case& c : cases) {
        RegistroMacchi r;
        r.risposte = c.risposte;
        r.avvia();
        TRCCoreItalianaMacchi link(1000, r.pty.path, 6, 4, 0, 0, 0);
        link.Connect();
        QStringList comandi{"R01     3 PIZZA   00000375", "T0000000000"};
        if (c.tipo == TDocumentoMacchi::NonFiscale)
            comandi.prepend(apertura);
        const QString errore = Raised([&] { InviaComandiItalianaMacchi(link, comandi, c.tipo); });
        link.Disconnect();
        r.thread.join();
        EXPECT_EQ(errore, c.errore.isEmpty() ? QStringLiteral("(nothing raised)") : c.errore) << c.nome;
        EXPECT_EQ(r.comandi(), c.ricevuti) << c.nome;
    }
}

TEST(MacchiFrame, CountsAcknowledgedFramesAndChecksTheirBytes)
{
    TRCCoreItalianaMacchi link(1000, QString(), 6, 4, 0, 0, 0);
    link.FFreeCount = 7;
    const QByteArray f = link.BuildFrame('S', "00000250");
    uint8_t x = 0;
    for (char ch : f.left(f.size() - 3))
        x ^= uint8_t(ch);
    EXPECT_EQ(f.left(13), QByteArray("\x02" "007S00000250"));
    EXPECT_EQ(f.mid(13, 2), QByteArray::number(x, 16).toUpper().rightJustified(2, '0'));
    EXPECT_EQ(f.right(1), QByteArray("\x03"));
    EXPECT_EQ(TRCCoreItalianaMacchi::ClearString(QStringLiteral("Perché 5€\x01ø")), QByteArray("Perche 5E  "));
}
