// What the login does with the cards its readers hand over: transponder numbers matched
// against CODTESSERA, chip cards only when they are the card enrolled for the user they name,
// a card left in the reader counted once, cards ignored while the operator is fixed.
#include "hotel/settings/login/loginfixture.h"
#include "support/printers.h"

using namespace variz;

namespace {

// A reader that only records whether the login opened it; the test hands cards over itself.
class RecordingReader : public ILoginCardReader
{
public:
    explicit RecordingReader(TTipoCardLogin tipo, bool* active) : m_tipo(tipo), m_active(active) {}
    TTipoCardLogin Tipo() const override { return m_tipo; }
    void Attiva(ILoginCardSink&) override { *m_active = true; }
    void Disattiva() override { *m_active = false; }

private:
    TTipoCardLogin m_tipo;
    bool* m_active;
};

class LoginCards : public variz::test::LoginFixture
{
protected:
    static inline const QString kCode = QStringLiteral("HOTEL00042");
    static inline const QByteArray kUid = QByteArray::fromHex("04A1B2C3D4E580");

    std::unique_ptr<TLoginModel> cardModel(TTipoCardLogin tipo, const QString& companyPassword = "Az-Sole")
    {
        auto m = model(tipo, std::make_unique<RecordingReader>(tipo, &readerActive), kCode);
        TLoginModel* raw = m.get();
        raw->OnConfermaDaCard = [this, raw, companyPassword] {
            ++confirmations;
            // The window's OK button with what its edits hold: no operator password.
            try {
                raw->ControllaLogin({}, companyPassword);
            } catch (const ELoginError& e) {
                errors << e.message();
                throw;
            }
        };
        raw->OnSuono = [this] { ++sounds; };
        showLogin(*raw);
        raw->Mostrato();
        return m;
    }
    void enrol(const QString& user, const QByteArray& uid)
    {
        exec("UPDATE UTENTI SET CARD_UID = ? WHERE USERNAME = ?", {TLoginModel::TestoUid(uid), user});
    }

    bool readerActive = false;
    int confirmations = 0;
    int sounds = 0;
    QStringList errors;
};

TEST(CodiceCardNumber, IsTheCrcOfTheBytesWithFFAppendedWhileItIsZeroOrAllOnes)
{
    EXPECT_EQ(CodiceCard("abc"), 891568578);
    EXPECT_EQ(CodiceCard(QByteArray()), -16777216);
}

TEST_F(LoginCards, ATransponderLogsInTheOperatorWithThatCardNumberWithoutItsPassword)
{
    auto m = cardModel(TTipoCardLogin::tclTransponderOrderman);
    EXPECT_TRUE(readerActive);
    m->CardLetta(CodiceCard(QByteArray("\x01\x02\x03\x04\x05", 5)));
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(caption(m->OperatoreCorrente()), "carta");   // card-only: confirmed by the card
    EXPECT_EQ(m->RisultatoModale(), mrOk);
    m->Chiudi(1795);
    EXPECT_FALSE(readerActive);
}

TEST_F(LoginCards, ANegativeCardNumberMatches)
{
    QByteArray bytes(1, '\0');
    while (CodiceCard(bytes) >= 0)
        bytes[0] = char(bytes[0] + 1);
    exec("UPDATE UTENTI SET CODTESSERA = ? WHERE USERNAME = 'Bruno'", {int64_t(CodiceCard(bytes))});
    auto m = cardModel(TTipoCardLogin::tclTransponderATW);
    m->CardLetta(CodiceCard(bytes));
    EXPECT_EQ(caption(m->OperatoreCorrente()), "Bruno");
    EXPECT_EQ(m->RisultatoModale(), mrOk);
}

TEST_F(LoginCards, ACardDoesNotOpenANameLockedByFailedLogins)
{
    TLoginThrottle throttle(conn(), [this] { return clock; });
    for (int i = 0; i < 5; ++i)
        throttle.RecordFailure("carta");
    auto m = cardModel(TTipoCardLogin::tclTransponderOrderman);
    EXPECT_THROW(m->CardLetta(CodiceCard(QByteArray("\x01\x02\x03\x04\x05", 5))), ELoginError);
    EXPECT_EQ(errors, QStringList{"Impossibile effettuare il login: troppi tentativi non riusciti, riprovare tra 30 secondi."});
    EXPECT_NE(m->RisultatoModale(), mrOk);
}

TEST_F(LoginCards, AnUnknownCardDoesNothingAndCardsAreIgnoredWhileTheOperatorIsFixed)
{
    auto m = cardModel(TTipoCardLogin::tclTransponderOrderman);
    m->CardLetta(12345);
    EXPECT_EQ(confirmations + sounds, 0);
    m->VisualizzaLogin({TElementoLogin::elOperatore}, {}, true, false, false, "mario", {});
    m->CardLetta(CodiceCard(QByteArray("\x01\x02\x03\x04\x05", 5)));
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(caption(m->OperatoreCorrente()), "mario");
}

TEST_F(LoginCards, ACardNamingAnOperatorThatCannotBeChosenPlaysTheSound)
{
    exec("UPDATE UTENTI SET CODTESSERA = 77 WHERE USERNAME = 'orfano'");   // no profile: not in the list
    auto m = cardModel(TTipoCardLogin::tclTransponderOrderman);
    m->CardLetta(77);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(confirmations, 0);
}

TEST_F(LoginCards, OnlyTheChipCardEnrolledForTheUserLogsItIn)
{
    enrol("carta", kUid);
    const struct
    {
        const char* name;
        QByteArray uid;
        QString code;
        QString user;
        bool logsIn;
    } cases[] = {
        {"the enrolled card", kUid, kCode, "CARTA", true},
        {"another card with the same name and code", QByteArray::fromHex("04A1B2C3D4E581"), kCode, "carta", false},
        {"another installation", kUid, "ALTRO00001", "carta", false},
        {"a user the card is not enrolled for", kUid, kCode, "mario", false},
    };
    for (const auto& c : cases) {
        confirmations = 0;
        auto m = cardModel(TTipoCardLogin::tclSmartCard);
        m->ChipCardLetta({c.uid, c.code, c.user});
        EXPECT_EQ(confirmations, c.logsIn ? 1 : 0) << c.name;
        EXPECT_EQ(m->RisultatoModale() == mrOk, c.logsIn) << c.name;
        EXPECT_EQ(sounds, 0) << c.name;
    }
}

TEST_F(LoginCards, AChipCardLeftInTheReaderCountsOnceUntilRemoved)
{
    enrol("carta", kUid);
    auto m = cardModel(TTipoCardLogin::tclSmartCard, "sbagliata");
    for (int tick = 0; tick < 8; ++tick)
        m->ChipCardLetta({kUid, kCode, "carta"});   // polled every second, refused every time
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(errors, QStringList{"Impossibile effettuare il login: password dell'Azienda errata o non specificata!"});
    EXPECT_EQ(conn().selectValue("SELECT FALLITI FROM LOGIN_TENTATIVI WHERE USERNAME = 'CARTA'").toInt(), 1);
    m->CardRimossa();
    m->ChipCardLetta({kUid, kCode, "carta"});
    EXPECT_EQ(confirmations, 2);
}

} // namespace
