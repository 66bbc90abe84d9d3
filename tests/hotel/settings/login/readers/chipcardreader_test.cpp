// The chip-card reader of the login over a fake reader: the fields the card map places are
// read once per card, a card is handed to the login only whole, and the enrolled card logs
// in its user while another card with the same name and installation code does not.
#include "common/core/codepage.h"
#include "hotel/settings/login/loginfixture.h"
#include "hotel/settings/login/readers/chipcardreader.h"
#include "support/coreapplication.h"
#include "support/printers.h"

using namespace variz;

namespace {

const QString kCode = QStringLiteral("HOTEL00042");
const QByteArray kEnrolled = QByteArray::fromHex("04A1B2C3D4E580");
const QByteArray kOther = QByteArray::fromHex("04A1B2C3D4E581");

// A memory card of 256 bytes written as the installation writes its cards.
QByteArray memory(const QString& user, const QString& code, const TChipCardCampi& f = {})
{
    QByteArray m(256, '\xFF');
    m.replace(f.inizioNome, f.lunghezzaNome, EncodeCodePage(user, CodePage::Windows1252).leftJustified(f.lunghezzaNome, ' '));
    m.replace(f.inizioCodice, f.lunghezzaCodice, EncodeCodePage(code, CodePage::Windows1252).leftJustified(f.lunghezzaCodice, ' '));
    return m;
}

struct FakeCard
{
    QByteArray uid;
    QByteArray memory;
};

// The reader's state lives in the test so it can change the card while the reader owns this.
struct FakeReaderState
{
    std::optional<FakeCard> card;
    bool answers = true;   // the card answers a connection
    int reads = 0;         // connections that read the card
    bool connected = false;
};

class FakeAccess : public IChipCardAccess
{
public:
    explicit FakeAccess(FakeReaderState& s) : m_s(s) {}
    void Apri() override {}
    void Chiudi() override {}
    bool CartaPresente() override { return m_s.card.has_value(); }
    bool ConnettiCarta() override
    {
        if (!m_s.card || !m_s.answers)
            return false;
        ++m_s.reads;
        m_s.connected = true;
        return true;
    }
    QByteArray LeggiUid() override { return m_s.card->uid; }
    QByteArray LeggiMemoria(int start, int length) override { return m_s.card->memory.mid(start, length); }
    void DisconnettiCarta() override { m_s.connected = false; }

private:
    FakeReaderState& m_s;
};

class ChipCardLogin : public variz::test::LoginFixture
{
protected:
    void SetUp() override
    {
        variz::test::LoginFixture::SetUp();
        variz::test::ensureCoreApplication();
        exec("UPDATE UTENTI SET CARD_UID = ? WHERE USERNAME = 'carta'", {TLoginModel::TestoUid(kEnrolled)});
    }
    std::unique_ptr<TLoginModel> cardModel()
    {
        auto r = std::make_unique<TChipCardReader>(std::make_unique<FakeAccess>(state));
        reader = r.get();
        auto m = model(TTipoCardLogin::tclSmartCard, std::move(r), kCode);
        TLoginModel* raw = m.get();
        raw->OnConfermaDaCard = [this, raw] {
            ++confirmations;
            raw->ControllaLogin({}, QStringLiteral("Az-Sole"));
        };
        showLogin(*raw);
        raw->Mostrato();
        return m;
    }

    FakeReaderState state;
    TChipCardReader* reader = nullptr;
    int confirmations = 0;
};

TEST_F(ChipCardLogin, TheEnrolledCardLogsInAndAnotherWithTheSameNameAndCodeDoesNot)
{
    const struct
    {
        const char* name;
        FakeCard card;
        bool logsIn;
    } cases[] = {
        {"the enrolled card", {kEnrolled, memory("carta", kCode)}, true},
        {"another card, same name and code", {kOther, memory("carta", kCode)}, false},
        {"the enrolled card of another installation", {kEnrolled, memory("carta", "ALTRO00001")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        confirmations = 0;
        state = {};
        state.card = c.card;
        auto m = cardModel();
        reader->Controlla();
        EXPECT_EQ(confirmations, c.logsIn ? 1 : 0);
        EXPECT_EQ(m->RisultatoModale() == mrOk, c.logsIn);
        EXPECT_FALSE(state.connected) << "the card is disconnected after reading";
    }
}

TEST_F(ChipCardLogin, ACardIsReadOnceWhileItStaysAndAgainAfterItWasTakenOut)
{
    auto m = cardModel();
    state.card = FakeCard{kOther, memory("carta", kCode)};
    state.answers = false;   // not answering yet: nothing handed over, tried again
    reader->Controlla();
    state.answers = true;
    for (int tick = 0; tick < 5; ++tick)
        reader->Controlla();
    EXPECT_EQ(state.reads, 1);
    state.card.reset();
    reader->Controlla();
    state.card = FakeCard{kEnrolled, memory("carta", kCode)};
    reader->Controlla();
    reader->Controlla();
    EXPECT_EQ(state.reads, 2);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(caption(m->OperatoreCorrente()), "carta");
}

TEST(ChipCardFields, AreReadWhereTheMapPlacesThemAndTrimmed)
{
    variz::test::ensureCoreApplication();
    const TChipCardCampi campi{10, 16, 40, 8};
    FakeReaderState state;
    state.card = FakeCard{kEnrolled, memory(QStringLiteral("Niccolò"), "INST0001", campi)};
    TChipCardReader reader(std::make_unique<FakeAccess>(state), campi);
    const TChipCardLetta card = reader.LeggiCarta();
    EXPECT_EQ(card.uid, kEnrolled);
    EXPECT_EQ(card.nomeUtente, QStringLiteral("Niccolò"));
    EXPECT_EQ(card.codiceInstallazione, "INST0001");
    state.card.reset();
    EXPECT_THROW(reader.LeggiCarta(), Exception);
}

} // namespace
