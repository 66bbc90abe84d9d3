// The Custom receipt through the register host program, on the real link against the
// fake host on 127.0.0.1, byte for byte: state request, cancellation of a receipt left
// open, forwarding to another register, cover-open recovery, numbers read back.
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/ecr/regolescontrino.h"
#include "common/core/clock.h"
#include "hotel/fiscal/documents/stampadocumento.h"
#include "hotel/fiscal/ecr/custom.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

const QByteArray US("\x1F");
const QByteArray ETX("\x03");

class CustomHostTest : public ::testing::Test
{
protected:
    void SetUp() override { RegistraRendererCustom(tabella); }

    TImpostazioniECR impostazioni(const FakeRegisterHost& host, bool rt)
    {
        TImpostazioniECR imp;
        imp.protocollo = 13;
        imp.rt = rt;
        imp.hostPort = host.port;
        imp.hostTimeoutMs = 3000;
        return imp;
    }

    void scontrino(TFattura1& f)
    {
        f.tipo = tdScontrino;
        f.scontrinoHotel = true;
        Linea(f, QStringLiteral("Acqua"), 3, 1.5, 1);
        f.Get(0).descrizione = QStringLiteral("ACQUA");
        f.totale = Cur(4.5);
        f.pagatocontanti = Cur(4.5);
        f.pagato = Cur(4.5);
    }

    static QByteArray Batch(const QStringList& c) { return c.join(QChar(0x1F)).toLatin1() + ETX; }
    static QByteArray Forward(const QByteArray& ip = {}, int port = 0)
    {
        return "__SENDTOECR" + US + ip + US + QByteArray::number(port) + ETX;
    }

    TTabellaStampaECR tabella;
};

} // namespace

TEST_F(CustomHostTest, OpenReceiptIsCancelledThenTheBatchGoesToTheChosenRegisterAndTheNumbersComeBack)
{
    FakeRegisterHost host({Says("[0]"), Says("[0]2"), Says("[0]"), Says("[0]"), Says("[0]"), Says("[0]"),
                           Says("[0]10012"), Says("[0]"), Says("[0]10345")});
    TFattura1 f;
    scontrino(f);
    f.FEthEcrInfo.ecrId = 2;
    f.FEthEcrInfo.ecrIP = QStringLiteral("10.0.0.7");
    f.FEthEcrInfo.ecrPort = 9100;
    const TImpostazioniECR imp = impostazioni(host, true);
    const QStringList batch = StampaScontrinoECR(tabella, nullptr, f, imp);

    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 9);
    EXPECT_EQ(m[0], "1011" + ETX);
    EXPECT_EQ(m[1], Forward()) << "the state request goes to the default register";
    EXPECT_EQ(m[2], "3001822" + QByteArray("ANNULLAMENTO").leftJustified(22, ' ') + "000000000" + US + "3011" + US + "3013" + ETX);
    EXPECT_EQ(m[3], Batch(batch));
    EXPECT_TRUE(m[3].contains("33011000003000001" "22" "ACQUA                 " "000000150" "00"));
    EXPECT_EQ(m[4], Forward("10.0.0.7", 9100));
    EXPECT_EQ(m[5], "1104" + ETX);
    EXPECT_EQ(m[6], Forward("10.0.0.7", 9100));
    EXPECT_EQ(m[7], "1004" + ETX);
    EXPECT_EQ(f.ZReportNumber, 13) << "the closure in progress is the last one plus 1";
    EXPECT_EQ(f.fiscalReceiptNumber, 345);
}

// After the numbers come back the default register prints the receipt again, as the
// settings ask; the copy names the receipt by today's date and its number.
TEST_F(CustomHostTest, AutomaticReprintGoesToTheDefaultRegister)
{
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2026, 3, 5), QTime(12, 0)); });
    struct Case
    {
        bool attiva;
        int tipo;
        double nonpagato;
        bool ristampa;
    } cases[] = {{true, 0, 0, true}, {false, 0, 0, false}, {true, -1, 0, false},
                 {true, 2, 1.5, true}, {true, 2, 0, false}, {true, 1, 0, false}};
    for (const Case& k : cases) {
        QList<FakeRegisterHost::Reply> risposte(10, Says("[0]"));
        risposte[5] = Says("[0]10012");
        risposte[7] = Says("[0]10345");
        FakeRegisterHost host(risposte);
        TFattura1 f;
        scontrino(f);
        f.nonpagato = Cur(k.nonpagato);
        f.cod_ccr = 3;
        f.FEthEcrInfo.ecrId = 2;
        f.FEthEcrInfo.ecrIP = QStringLiteral("10.0.0.7");
        f.FEthEcrInfo.ecrPort = 9100;
        TImpostazioniECR imp = impostazioni(host, true);
        imp.ristampaAuto = k.attiva;
        imp.ristampaAutoTipo = k.tipo;
        StampaScontrinoECR(tabella, nullptr, f, imp);
        const QList<QByteArray> m = host.messages();
        ASSERT_EQ(m.size(), k.ristampa ? 10 : 8) << k.tipo;
        EXPECT_EQ(m[6], "1004" + ETX);
        if (k.ristampa) {
            EXPECT_EQ(m[8], "800205032603450345" "0" + ETX) << k.tipo;
            EXPECT_EQ(m[9], Forward()) << k.tipo;
        }
    }
    ProgramClock::setMachineClock({});
}

// Kind 1 reprints a receipt paid by a card whose payment type has nature 2 only.
TEST(RistampaAuto, KindOneNeedsACardPaymentOfNatureTwo)
{
    DatiECRFissi dati;
    dati.natura = {{3, 2}, {4, 1}};
    TImpostazioniECR imp;
    imp.ristampaAuto = true;
    imp.ristampaAutoTipo = 1;
    for (const auto& [carta, attesa] : {std::pair{3, true}, std::pair{4, false}, std::pair{9, false}, std::pair{0, false}}) {
        TFattura1 f;
        f.cod_ccr = carta;
        EXPECT_EQ(RistampaAutoECR(f, imp, dati), attesa) << carta;
    }
}

TEST_F(CustomHostTest, CoverOpenIsShownTheHostQueueClearedAnd3013SentThenThePrintGoesOn)
{
    ScriptedPrompts prompts;
    FakeRegisterHost host({Says("[0]"), Says("[0]"), Says("[0]"), Says("[0]1"), Says("[0]"), Says("[16]"),
                           Says("[0]"), Says("[0]"), Says("[0]")});
    TFattura1 f;
    scontrino(f);
    EXPECT_NO_THROW(StampaScontrinoECR(tabella, nullptr, f, impostazioni(host, false)));
    const QList<QByteArray> m = host.messages();
    ASSERT_EQ(m.size(), 9);
    EXPECT_EQ(m[0], "30161" + ETX) << "outside RT the print starts with 30161";
    EXPECT_EQ(m[2], "1011" + ETX);
    EXPECT_EQ(m[6], "__CLEARQUEUE" + ETX);
    EXPECT_EQ(m[7], "3013" + ETX) << "the batch is never sent again";
    EXPECT_EQ(m[8], Forward());
    EXPECT_EQ(prompts.service.messages().size(), 1);
}

TEST_F(CustomHostTest, RegisterInUseFailsBeforeAnythingIsPrinted)
{
    FakeRegisterHost host({Says("[0]"), Says("[47]")});
    TFattura1 f;
    scontrino(f);
    const TImpostazioniECR imp = impostazioni(host, true);
    try {
        StampaScontrinoECR(tabella, nullptr, f, imp);
        FAIL() << "nothing raised";
    } catch (const EStampaNonEseguita& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Il registratore di cassa potrebbe essere al momento in uso; riprovare. (Errore 47)"));
    }
    EXPECT_EQ(host.messages().size(), 2) << "no batch after the refusal";
}

TEST_F(CustomHostTest, SilentHostIsAFailure)
{
    FakeRegisterHost host({FakeRegisterHost::Reply{}});
    TFattura1 f;
    scontrino(f);
    TImpostazioniECR imp = impostazioni(host, true);
    imp.hostTimeoutMs = 300;
    EXPECT_TRUE(Raised([&] { StampaScontrinoECR(tabella, nullptr, f, imp); })
                    .startsWith(QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa")));
}

TEST_F(CustomHostTest, RenderOnlyBuildsWithoutConnecting)
{
    TFattura1 f;
    scontrino(f);
    TImpostazioniECR imp;
    imp.protocollo = 13;
    imp.hostPort = 1;   // nothing listens there
    const QStringList c = StampaScontrinoECR(tabella, nullptr, f, imp, true);
    EXPECT_EQ(c.first(), QStringLiteral("70081"));
    EXPECT_EQ(c.last(), QStringLiteral("3013"));
}
