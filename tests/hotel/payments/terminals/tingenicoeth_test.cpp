// The card terminal's link against a terminal on 127.0.0.1: the exact bytes of the units,
// acknowledgements and refusals both ways, status messages, receipts, bounded waits and
// the amounts refused before anything is sent.
#include "fakeingenico.h"
#include "hotel/payments/terminals/tingenicoeth.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;
using F = FakeIngenico;

namespace {

QByteArray Frame(const QByteArray& dati)
{
    return TIngenicoEth::BuildPdu(dati);
}

// A payment reply of the terminal 1: outcome, then the 19 card digits or the 24-character
// error text, the rest as the terminal fills it.
QByteArray RispostaPagamento(const QByteArray& esito, const QByteArray& carta = "0000605120000000001")
{
    QByteArray d = "000000010E" + esito;
    if (esito == "00")
        d += carta + "001" + "A1B2C3" + "3521530";
    else
        d += QByteArray("CARTA RIFIUTATA").leftJustified(24, ' ') + QByteArray(11, ' ');
    return d + "2" + "12345678901" + "000042" + "000007";
}

const QByteArray FlagRicevuta = QByteArray("\x02" "000000010E1" "\x03" "\x3b");
const QByteArray Pagamento1250 = QByteArray("\x02" "000000010P00000002000000000125000000000" "\x03" "\x2b");

class IngenicoEthTest : public ::testing::Test
{
protected:
    // Terminal 1, register 2, receipt on, short waits so that the refusals run in a second.
    void configura(TIngenicoEth& t, quint16 porta)
    {
        t.SetHostAddress(QStringLiteral("127.0.0.1"));
        t.SetHostPort(porta);
        t.TerminalId = 1;
        t.ECRId = 2;
        t.PrintTicketOnECR = true;
        t.Tempi.attesaAck = 300;
        t.Tempi.attesaRisposta = 600;
        t.Tempi.attesaRicevuta = 600;
        t.OnStatusMessage = [this](const QByteArray& s) { stati << QString::fromLatin1(s); };
    }
    QStringList stati;
};

TEST_F(IngenicoEthTest, TheFixedUnitsAndTheRequestsCarryTheTerminalsBytes)
{
    EXPECT_EQ(TIngenicoEth::AckPdu(), QByteArray("\x06\x03\x7a"));
    EXPECT_EQ(TIngenicoEth::NAckPdu(), QByteArray("\x15\x03\x69"));
    EXPECT_EQ(Frame("000000010E1"), FlagRicevuta);
    EXPECT_EQ(Frame("000000010P00000002000000000125000000000"), Pagamento1250);
    QByteArray dati;
    EXPECT_TRUE(TIngenicoEth::ParsePdu(Pagamento1250, dati));
    EXPECT_EQ(dati, "000000010P00000002000000000125000000000");
    QByteArray guasto = Pagamento1250;
    guasto[guasto.size() - 1] = 0x2c;
    EXPECT_FALSE(TIngenicoEth::ParsePdu(guasto, dati));
}

TEST_F(IngenicoEthTest, APaidCardGivesItsNumberStanAndReceiptAndTheLinkIsClosed)
{
    const QByteArray ricevuta = Frame(QByteArray("000000010R") + "ABC~" + '\x1b');
    F fake({F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()),
            F::leggi(42),
            // acknowledgement, a status message and the reply in one chunk
            F::scrivi(TIngenicoEth::AckPdu() + "\x01" "INSERIRE CARTA" "\x04" + Frame(RispostaPagamento("00"))),
            F::leggi(3), F::scrivi(ricevuta), F::leggi(3)});
    TIngenicoEth t;
    configura(t, fake.porta());
    auto r = t.Payment(Currency::fromRaw(125000));

    EXPECT_EQ(fake.ricevuti(), FlagRicevuta + Pagamento1250 + TIngenicoEth::AckPdu() + TIngenicoEth::AckPdu());
    EXPECT_TRUE(fake.chiusoDalClient());
    ASSERT_TRUE(r->Successful) << r->ErrorMessage.toStdString();
    EXPECT_EQ(r->CardPAN, QStringLiteral("605120000000001"));
    EXPECT_TRUE(r->IsSMACCard());
    EXPECT_EQ(r->TransactionSTAN, 42);
    EXPECT_EQ(r->TransactionId, 7);
    EXPECT_EQ(r->AuthorizationCode, QStringLiteral("A1B2C3"));
    EXPECT_EQ(r->CardType, ictDebitCard + 1);
    EXPECT_EQ(r->Ticket, QStringList{QStringLiteral("ABC")});
    EXPECT_EQ(stati, QStringList{QStringLiteral("INSERIRE CARTA")});
}

TEST_F(IngenicoEthTest, ARefusalOfTheTerminalGivesItsTextWithoutAReceipt)
{
    F fake({F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()), F::leggi(42), F::scrivi(TIngenicoEth::AckPdu()),
            F::pausa(50), F::scrivi(Frame(RispostaPagamento("05"))), F::leggi(3)});
    TIngenicoEth t;
    configura(t, fake.porta());
    auto r = t.Payment(Currency::fromRaw(125000));
    EXPECT_EQ(fake.ricevuti(), FlagRicevuta + Pagamento1250 + TIngenicoEth::AckPdu());
    EXPECT_FALSE(r->Successful);
    EXPECT_EQ(r->ErrorMessage, QStringLiteral("CARTA RIFIUTATA"));
    EXPECT_TRUE(r->CardPAN.isEmpty());
    EXPECT_EQ(r->TransactionSTAN, 42);
}

TEST_F(IngenicoEthTest, ARefusedUnitIsSentAgainAndAGarbledReplyIsRefusedUntilRepeated)
{
    QByteArray guasta = Frame(RispostaPagamento("00"));
    guasta[guasta.size() - 1] = char(guasta[guasta.size() - 1] ^ 0x01);
    F fake({F::leggi(14), F::scrivi(TIngenicoEth::NAckPdu()), F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()),
            F::leggi(42), F::scrivi(TIngenicoEth::AckPdu()), F::scrivi(guasta), F::leggi(3),
            F::scrivi(Frame(RispostaPagamento("00"))), F::leggi(3),
            F::scrivi(Frame("000000010R")), F::leggi(3)});
    TIngenicoEth t;
    configura(t, fake.porta());
    auto r = t.Payment(Currency::fromRaw(125000));
    EXPECT_EQ(fake.ricevuti(), FlagRicevuta + FlagRicevuta + Pagamento1250 + TIngenicoEth::NAckPdu()
                                   + TIngenicoEth::AckPdu() + TIngenicoEth::AckPdu());
    EXPECT_TRUE(r->Successful) << r->ErrorMessage.toStdString();
    // A receipt frame shorter than 11 characters ends the receipt: no lines, still paid.
    EXPECT_TRUE(r->Ticket.isEmpty());
}

TEST_F(IngenicoEthTest, ASilentTerminalGetsThreeSendingsThenTheCommunicationErrorAndTheLinkIsClosed)
{
    F fake({F::leggi(14 * 3)});
    TIngenicoEth t;
    configura(t, fake.porta());
    auto r = t.Closure();
    EXPECT_EQ(fake.ricevuti(), FlagRicevuta + FlagRicevuta + FlagRicevuta);
    EXPECT_TRUE(fake.chiusoDalClient());
    EXPECT_FALSE(r->Successful);
    EXPECT_EQ(r->ErrorMessage, QStringLiteral("Errore di comunicazione con il terminale POS!"));
}

TEST_F(IngenicoEthTest, AReplyOfTheWrongKindIsInconsistent)
{
    F fake({F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()), F::leggi(26), F::scrivi(TIngenicoEth::AckPdu()),
            F::scrivi(Frame("000000010E00" + QByteArray(40, '0'))), F::leggi(3)});
    TIngenicoEth t;
    configura(t, fake.porta());
    auto r = t.Closure();
    EXPECT_EQ(fake.ricevuti(), FlagRicevuta + Frame("000000010C0000000200000000") + TIngenicoEth::AckPdu());
    EXPECT_EQ(r->ErrorMessage, QStringLiteral("Risposta incongruente o errata!"));
}

TEST_F(IngenicoEthTest, AVoidNamesTheStanOfTheTransactionItCancels)
{
    const QByteArray risposta = RispostaPagamento("00") + QByteArray(13, ' ');
    F fake({F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()), F::leggi(29), F::scrivi(TIngenicoEth::AckPdu()),
            F::scrivi(Frame(risposta)), F::leggi(3), F::scrivi(Frame("000000010R" "OK\x1b")), F::leggi(3)});
    TIngenicoEth t;
    configura(t, fake.porta());
    auto r = t.Void(4217);
    EXPECT_EQ(fake.ricevuti(), FlagRicevuta + Frame("000000010S0000000200421700") + TIngenicoEth::AckPdu()
                                   + TIngenicoEth::AckPdu());
    EXPECT_TRUE(r->Successful);
    EXPECT_EQ(r->Ticket, QStringList{QStringLiteral("OK")});
}

TEST_F(IngenicoEthTest, MissingParametersAndRefusedAmountsSendNothing)
{
    TIngenicoEth senzaPorta;
    senzaPorta.SetHostAddress(QStringLiteral("127.0.0.1"));
    EXPECT_EQ(senzaPorta.Payment(Currency::fromUnits(10))->ErrorMessage,
              QStringLiteral("Parametri di connessione non impostati!"));

    F fake({});
    for (Currency importo : {Currency(), Currency::fromRaw(-10000), Currency::fromUnits(1000000), Currency::fromRaw(49)}) {
        TIngenicoEth t;
        configura(t, fake.porta());
        auto p = t.Payment(importo);
        EXPECT_FALSE(p->Successful);
        EXPECT_TRUE(p->ErrorMessage.startsWith(QStringLiteral("Importo non ammesso"))) << p->ErrorMessage.toStdString();
        EXPECT_FALSE(t.SMACTransaction(importo, QStringLiteral("F1"))->Successful);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(fake.connessioni(), 0);
}

TEST(IngenicoEthAmounts, CentsAreTakenHalfToEvenWithinEightDigits)
{
    struct Caso { int64_t raw; qint64 centesimi; };
    for (Caso c : {Caso{125000, 1250}, Caso{150, 2}, Caso{250, 2}, Caso{251, 3}, Caso{9999999900, 99999999}})
        EXPECT_EQ(TIngenicoEth::ImportoCentesimi(Currency::fromRaw(c.raw)), c.centesimi) << c.raw;
}

TEST(IngenicoEthTicket, ReceiptLinesAreCutAtTheirWidthAndMarkers)
{
    struct Caso { QByteArray testo; QStringList righe; };
    const QByteArray trenta(30, 'x');
    const QByteArray cinquanta(50, 'y');
    for (const Caso& c : {
             Caso{"ABC~\x1b", {"ABC"}},
             Caso{trenta + "\x1b", {QString(24, u'x'), QString(6, u'x')}},
             Caso{"^" + cinquanta + "}" + trenta, {QString(42, u'y'), QString(8, u'y'), QString(24, u'x')}},
             Caso{"A B\x7f" "C", {"A B"}},
         }) {
        TIngenicoEthPaymentVoidResult r;
        r.ParseTicket(c.testo);
        EXPECT_EQ(r.Ticket, c.righe) << c.testo.toStdString();
    }
}

TEST(IngenicoEthSMaC, OutcomeCodesGiveTheirTexts)
{
    struct Caso { QByteArray codice; bool ok; QString testo; };
    for (const Caso& c : {Caso{"00", true, {}}, Caso{"91", false, "Identificativo terminale errato/non accettato!"},
                          Caso{"05", false, "Risposta incongruente o errata!"}, Caso{"07", false, "Operazione annullata!"}}) {
        TIngenicoEthSMACTransactionResult r;
        r.ParseResponse("000000010y" + c.codice + "00000" + "00001250" + "00000010" + "00005000" + "03" + "ABC");
        EXPECT_EQ(r.Successful, c.ok);
        EXPECT_EQ(r.ErrorMessage, c.testo);
        if (c.ok) {
            EXPECT_EQ(r.Amount, Currency::fromRaw(125000));
            EXPECT_EQ(r.Balance, Currency::fromUnits(50));
            EXPECT_EQ(r.TransactionId, QStringLiteral("ABC"));
        }
    }
}

} // namespace
