// The serial transponder readers over a pseudo-terminal: the Orderman reader is polled and
// answers only polls, the ATW reader sends by itself; frames are checked, cut and dropped as
// the readers send them, a card left on the reader counts once, and a card read this way
// logs in the operator whose CODTESSERA is its number.
#include "hotel/fiscal/register/ptyregister.h"
#include "hotel/settings/login/loginfixture.h"
#include "hotel/settings/login/readers/lettorecardlogin.h"
#include "hotel/settings/login/readers/transponderframe.h"
#include "hotel/settings/login/readers/transponderserialreader.h"
#include "support/coreapplication.h"
#include "support/printers.h"
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

using namespace variz;

namespace {

const QByteArray kCardA = QByteArray::fromHex("01020304050F");
const QByteArray kCardB = QByteArray::fromHex("0A0B0C0D0E3C");
const int32_t kNumberA = CodiceCard(QByteArray::fromHex("0102030405"));
const int32_t kNumberB = CodiceCard(QByteArray::fromHex("0A0B0C0D0E"));

// Runs the event loop until done() or ms pass; answers done().
bool pumpUntil(const std::function<bool()>& done, int ms)
{
    QTimer tick;
    tick.start(10);
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

struct RecordingSink : ILoginCardSink
{
    void CardLetta(int32_t numero) override { cards << numero; }
    void ChipCardLetta(const TChipCardLetta&) override {}
    void CardRimossa() override { ++removals; }
    QList<int32_t> cards;
    int removals = 0;
};

// An Orderman reader on the far side of the pseudo-terminal: it answers a poll "r" with the
// card on it (once, or at every poll while the card stays) and nothing else.
class FakeOrderman
{
public:
    FakeOrderman() : m_thread([this] { run(); }) {}
    ~FakeOrderman()
    {
        m_stop = true;
        m_thread.join();
    }
    void answerOnce(const QByteArray& bytes) { set(bytes, false); }
    void keep(const QByteArray& bytes) { set(bytes, true); }
    void remove() { set({}, false); }
    QByteArray received()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_received;
    }

    PtyRegister pty;

private:
    void set(const QByteArray& bytes, bool repeat)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_card = bytes;
        m_repeat = repeat;
    }
    void run()
    {
        while (!m_stop) {
            const QByteArray got = pty.readBytes(1, 30);
            if (got.isEmpty())
                continue;
            std::lock_guard<std::mutex> l(m_mutex);
            m_received += got;
            if (got != "r" || m_card.isEmpty())
                continue;
            pty.write(m_card);
            if (!m_repeat)
                m_card.clear();
        }
    }

    std::mutex m_mutex;
    QByteArray m_card;
    bool m_repeat = false;
    QByteArray m_received;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class SerialTransponder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        variz::test::ensureCoreApplication();
        ASSERT_FALSE(fake.pty.path.isEmpty());
    }
    TTransponderSerialReader& reader(TTipoCardLogin tipo)
    {
        m_reader = std::make_unique<TTransponderSerialReader>(tipo, fake.pty.path);
        m_reader->Attiva(sink);
        return *m_reader;
    }

    FakeOrderman fake;
    RecordingSink sink;
    std::unique_ptr<TTransponderSerialReader> m_reader;
};

TEST(TransponderFrames, ATWCharactersAreBitReversedHexadecimalDigits)
{
    EXPECT_EQ(DecodificaATW("0123456789").toHex(' '), "08 4c 2a 6e 19");
    EXPECT_EQ(DecodificaATW("FEDCBA9876").toHex(' '), "f7 b3 d5 91 e6");
    try {
        ATWByte2OrdermanHalfByte('a');
        ADD_FAILURE() << "a lowercase digit was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "ATWByte2OrdermanHalfByte(#97): codifica sconosciuta!");
    }
}

TEST_F(SerialTransponder, OrdermanFramesAreCheckedAndCutAsTheReaderAnswersItsPolls)
{
    const struct
    {
        const char* name;
        QByteArray answer;
        QList<int32_t> cards;   // after the answer and then card B
    } cases[] = {
        {"a good frame", kCardA, {kNumberA, kNumberB}},
        {"a wrong sum", QByteArray::fromHex("010203040510"), {kNumberB}},
        {"six zero bytes", QByteArray(6, '\0'), {kNumberB}},
        {"eight bytes: the first six, the rest dropped with them", kCardA + "\xAA\xBB", {kNumberA, kNumberB}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.cards.clear();
        reader(TTipoCardLogin::tclTransponderOrderman);
        fake.answerOnce(c.answer);
        pumpFor(400);
        fake.answerOnce(kCardB);
        pumpUntil([&] { return sink.cards.contains(kNumberB); }, 2000);
        EXPECT_EQ(sink.cards, c.cards);
        m_reader->Disattiva();
    }
    // The reader only ever sent polls.
    const QByteArray sent = fake.received();
    EXPECT_GT(sent.size(), 4);
    EXPECT_EQ(sent, QByteArray(sent.size(), 'r'));
}

TEST_F(SerialTransponder, AnIncompleteOrdermanFrameIsDroppedWithinASecond)
{
    reader(TTipoCardLogin::tclTransponderOrderman);
    fake.answerOnce(QByteArray::fromHex("010203"));
    pumpFor(TTransponderSerialReader::ClearBufferMs + 200);
    // Kept, the three bytes would put this frame out of step.
    fake.answerOnce(kCardB);
    pumpUntil([&] { return !sink.cards.isEmpty(); }, 2000);
    EXPECT_EQ(sink.cards, QList<int32_t>{kNumberB});
}

TEST_F(SerialTransponder, ACardLeftOnTheReaderCountsOnceUntilRemoved)
{
    reader(TTipoCardLogin::tclTransponderOrderman);
    fake.keep(kCardA);
    pumpFor(800);   // six polls or so, each answered with the card
    EXPECT_EQ(sink.cards, QList<int32_t>{kNumberA});
    EXPECT_EQ(sink.removals, 0);
    fake.remove();
    EXPECT_TRUE(pumpUntil([&] { return sink.removals == 1; }, 3000));
    fake.keep(kCardA);
    EXPECT_TRUE(pumpUntil([&] { return sink.cards.size() == 2; }, 2000));
    EXPECT_EQ(sink.cards, (QList<int32_t>{kNumberA, kNumberA}));
}

TEST_F(SerialTransponder, ATWFramesArriveUnaskedAndABadCharacterDropsTheFrame)
{
    reader(TTipoCardLogin::tclTransponderATW);
    fake.pty.write("abcdef0123");   // lowercase: dropped
    pumpFor(300);
    fake.pty.write("01234");        // a frame in two reads
    pumpFor(50);
    fake.pty.write("56789");
    pumpUntil([&] { return !sink.cards.isEmpty(); }, 2000);
    EXPECT_EQ(sink.cards, QList<int32_t>{CodiceCard(QByteArray::fromHex("084C2A6E19"))});
    EXPECT_TRUE(fake.received().isEmpty()) << "the ATW reader is not polled";
}

TEST(SerialTransponderPort, APortThatCannotBeOpenedIsNamed)
{
    variz::test::ensureCoreApplication();
    TTransponderSerialReader r(TTipoCardLogin::tclTransponderATW, QStringLiteral("/dev/variz-nessuna-porta"));
    RecordingSink sink;
    try {
        r.Attiva(sink);
        ADD_FAILURE() << "opened";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "porta \"/dev/variz-nessuna-porta\" non utilizzabile.");
    }
}

// The whole way: a card on the reader logs in its operator without a password.
class SerialCardLogin : public variz::test::LoginFixture
{
protected:
    void SetUp() override
    {
        variz::test::LoginFixture::SetUp();
        variz::test::ensureCoreApplication();
    }
    std::unique_ptr<TLoginModel> cardModel(TTipoCardLogin tipo)
    {
        auto m = model(tipo, CreaLettoreCardLogin(tipo, fake.pty.path));
        TLoginModel* raw = m.get();
        raw->OnConfermaDaCard = [raw] { raw->ControllaLogin({}, QStringLiteral("Az-Sole")); };
        showLogin(*raw);
        raw->Mostrato();
        return m;
    }

    FakeOrderman fake;
};

TEST_F(SerialCardLogin, AnOrdermanCardLogsInTheOperatorWithItsNumber)
{
    auto m = cardModel(TTipoCardLogin::tclTransponderOrderman);
    fake.answerOnce(kCardA);
    EXPECT_TRUE(pumpUntil([&] { return m->RisultatoModale() == mrOk; }, 2000));
    EXPECT_EQ(caption(m->OperatoreCorrente()), "carta");
}

TEST_F(SerialCardLogin, AnATWCardWithANegativeNumberLogsInItsOperator)
{
    // A frame whose card number has its top bit set.
    QByteArray frame = "012345678";
    for (char last : QByteArray("0123456789ABCDEF")) {
        if (CodiceCard(DecodificaATW(frame + last)) < 0) {
            frame += last;
            break;
        }
    }
    ASSERT_EQ(frame.size(), 10);
    exec("UPDATE UTENTI SET CODTESSERA = ? WHERE USERNAME = 'Bruno'", {int64_t(CodiceCard(DecodificaATW(frame)))});
    auto m = cardModel(TTipoCardLogin::tclTransponderATW);
    fake.pty.write(frame);
    EXPECT_TRUE(pumpUntil([&] { return m->RisultatoModale() == mrOk; }, 2000));
    EXPECT_EQ(caption(m->OperatoreCorrente()), "Bruno");
}

} // namespace
