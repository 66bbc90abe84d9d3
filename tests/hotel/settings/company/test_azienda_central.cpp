#include "common/core/clock.h"
#include "common/core/errors.h"
#include "companyfixture.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include <QTemporaryDir>

using namespace variz;
using namespace variz::test;

namespace {

// The cloud hub's numbering as a fake: numbers per series code, reservations, and the
// confirmations and invalidations it was sent.
struct FakeHub
{
    std::map<QString, int> next;
    int reservations = 100;
    std::vector<int> confirmed;
    std::vector<int> invalidated;
    std::vector<QString> clientIds;
    bool failConfirm = false;
    bool failRequest = false;
    TNimbaraAccess access;
};

class FakeHubClient : public INumerazioneNimbara
{
public:
    explicit FakeHubClient(FakeHub& hub) : m_hub(hub) {}
    int getPreviewNimbara(const QString& clientId, const QString& codice) override
    {
        m_hub.clientIds.push_back(clientId);
        return m_hub.next[codice];
    }
    int getProxNumeroNimbara(const QString& clientId, const QString& codice, int& lockRecordId) override
    {
        m_hub.clientIds.push_back(clientId);
        if (m_hub.failRequest)
            throw Exception(QStringLiteral("servizio non raggiungibile"));
        lockRecordId = ++m_hub.reservations;
        return m_hub.next[codice]++;
    }
    void confirmSectionalCounterNimbara(int lockRecordId) override
    {
        if (m_hub.failConfirm)
            throw Exception(QStringLiteral("timeout"));
        m_hub.confirmed.push_back(lockRecordId);
    }
    void InvalidateSectionalCounterNimbara(int lockRecordId) override
    {
        m_hub.invalidated.push_back(lockRecordId);
    }

private:
    FakeHub& m_hub;
};

class CentralTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        SetNumerazioneNimbaraFactory([this](const TNimbaraAccess& a) {
            hub.access = a;
            return std::make_unique<FakeHubClient>(hub);
        });
    }
    void TearDown() override
    {
        SetNumerazioneNimbaraFactory({});
        CompanyFixture::TearDown();
    }
    void activateHub()
    {
        for (const auto& [k, v] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("HR_Nimbara_Attivo"), QStringLiteral("si")},
                 {QStringLiteral("HR_Nimbara_Username"), QStringLiteral("utente")},
                 {QStringLiteral("HR_Nimbara_Password"), QStringLiteral("segreta")},
                 {QStringLiteral("HR_Nimbara_URLServizio"), QStringLiteral("0")}})
            ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                                 "VALUES ('AZIENDA', 'POSTAZIONE1', :K, :V)"),
                        {{QStringLiteral("K"), k}, {QStringLiteral("V"), v}}, -1);
    }
    FakeHub hub;
};

TEST_F(CentralTest, NumbersComeFromTheHubAndAreConfirmed)
{
    activateHub();
    TAzienda& a = makeAzienda({}, 2);
    const int id = addSeries(QStringLiteral("FTR"), QStringLiteral("F"), 5, true);
    hub.next[QStringLiteral("FTR")] = 40;
    EXPECT_EQ(a.GetProxNumero(id, 0, true), 40) << "preview";
    EXPECT_EQ(a.lockRecordId_Nimbara, -1);
    EXPECT_EQ(a.GetProxNumero(id, 0, false), 40);
    EXPECT_EQ(a.lockRecordId_Nimbara, 101);
    EXPECT_EQ(hub.access.username, QStringLiteral("utente"));
    EXPECT_TRUE(hub.access.testServer);
    EXPECT_EQ(hub.clientIds.back(), QStringLiteral("ORLEVO PC-CASSA"));
    a.SetProxNumero(id, Date(), -1);
    EXPECT_EQ(hub.confirmed, std::vector<int>{101});
    EXPECT_EQ(a.lockRecordId_Nimbara, -1);
    EXPECT_EQ(prossimo(id), 5) << "the local counter is not touched";
    // Nothing reserved any more: giving the number back sends nothing.
    a.InvalidaProgressivoNBR(id);
    EXPECT_TRUE(hub.invalidated.empty());
}

TEST_F(CentralTest, PrendiNumeroTakesTheHubsNumberAndConfirmsIt)
{
    activateHub();
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("FTR"), QStringLiteral("F"), 5, true);
    hub.next[QStringLiteral("FTR")] = 40;
    EXPECT_EQ(a.PrendiNumero(conn(), id, Date()), 40);
    EXPECT_EQ(hub.confirmed, std::vector<int>{101});
    EXPECT_EQ(a.lockRecordId_Nimbara, -1) << "nothing left to confirm";
    EXPECT_EQ(prossimo(id), 5) << "the local counter is not touched";
}

TEST_F(CentralTest, SealedHubPasswordIsOpenedForTheClient)
{
    QTemporaryDir keys;
    auto codec = AesGcmSecretCodec::FromKeyFile(keys.path() + QStringLiteral("/installation.key"));
    SetProgramSecretCodec(codec);
    activateHub();
    ExecSQLConn(config(), QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = :V WHERE ID_PARAMETRO = 'HR_Nimbara_Password'"),
                {{QStringLiteral("V"), codec->Seal(QStringLiteral("segreta"), QStringLiteral("HR_Nimbara_Password"))}}, -1);
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("FTR"), QStringLiteral("F"), 1, true);
    a.GetProxNumero(id, 0, true);
    SetProgramSecretCodec(nullptr);
    EXPECT_EQ(hub.access.password, QStringLiteral("segreta"));
}

TEST_F(CentralTest, AbandonedNumberIsGivenBack)
{
    activateHub();
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("PRO"), QStringLiteral("P"), 1, true);
    a.GetProxNumero(id, 0, false);
    a.InvalidaProgressivoNBR(id);
    EXPECT_EQ(hub.invalidated, std::vector<int>{101});
    EXPECT_EQ(a.lockRecordId_Nimbara, -1);
}

TEST_F(CentralTest, FailedRequestIsReportedAndWritesNothing)
{
    activateHub();
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("FTR"), QStringLiteral("F"), 5, true);
    hub.failRequest = true;
    try {
        a.GetProxNumero(id, 0, false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Si è verificato un problema durante la richiesta del sezionale: servizio non raggiungibile"));
    }
    EXPECT_EQ(a.lockRecordId_Nimbara, -1);
}

// A confirmation the hub did not take is kept in the database; until a retry gets it
// through, the series hands out no new number (the hub could give the same one again).
TEST_F(CentralTest, FailedConfirmationIsKeptAndRetried)
{
    activateHub();
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("FTR"), QStringLiteral("F"), 5, true);
    hub.next[QStringLiteral("FTR")] = 7;
    QStringList log;
    SetWriteLogHook([&](const QString& text, bool force) { if (force) log << text; });
    EXPECT_EQ(a.GetProxNumero(id, 0, false), 7);
    hub.failConfirm = true;
    a.SetProxNumero(id, Date(), -1);
    SetWriteLogHook({});
    EXPECT_EQ(a.ConfermeNimbaraPendenti(conn(), id), 1);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().contains(QStringLiteral("timeout")));

    EXPECT_THROW(a.GetProxNumero(id, 0, false), Exception) << "no new number while a confirmation is pending";
    EXPECT_EQ(a.GetProxNumero(id, 0, true), 8) << "a preview is still possible";

    hub.failConfirm = false;
    EXPECT_EQ(a.GetProxNumero(id, 0, false), 8);
    EXPECT_EQ(hub.confirmed, std::vector<int>{101});
    EXPECT_EQ(a.ConfermeNimbaraPendenti(conn(), id), 0);
}

TEST_F(CentralTest, WithoutHubAccessACentralSeriesNumbersLocally)
{
    TAzienda& a = makeAzienda();
    const int id = addSeries(QStringLiteral("FTR"), QStringLiteral("F"), 5, true);
    EXPECT_EQ(a.GetProxNumero(id, 0, false), 5);
    a.SetProxNumero(id, Date(), -1);
    EXPECT_EQ(a.GetProxNumero(id, 0, false), 6);
    EXPECT_TRUE(hub.clientIds.empty());
}

TEST_F(CentralTest, ClientIdentifierPerEdition)
{
    const char* words[] = {"HOTEL", "ORLEVO", "PLUS", "BEAUTY", "BEACH"};
    for (int edition = 0; edition <= 6; ++edition) {
        TAzienda& a = makeAzienda({}, edition);
        const QString expected = edition >= 1 && edition <= 5
                                     ? QString::fromLatin1(words[edition - 1]) + QStringLiteral(" PC-CASSA")
                                     : QString();
        EXPECT_EQ(a.NimbaraClientId(), expected) << edition;
    }
}

} // namespace
