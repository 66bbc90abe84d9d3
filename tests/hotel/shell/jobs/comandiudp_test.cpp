// The UDP command endpoints: words, conditions read per message, the hand-over to the main
// thread, who may send (loopback bare word, signed form from other allowed addresses, no
// replays), the company's port; the sender's signed form.
#include "common/db/programcontext.h"
#include "common/net/udpcommsex.h"
#include "common/net/udpcommsexmessage.h"
#include "hotel/shell/jobs/comandicloud.h"
#include "hotel/shell/jobs/endpointcomandi.h"
#include "hotel/shell/jobs/registrojob.h"
#include "support/coreapplication.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QThread>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace variz;

namespace {

const QByteArray kSegreto = "segreto condiviso";
const QHostAddress kFuoriLista(QStringLiteral("127.0.0.2"));

// Another allowed address: this machine's own network address, which is not loopback.
QHostAddress altro()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a;
    return {};
}

struct Chiamata
{
    QString job;
    bool delProforme = false;
    bool mainThread = false;
};

class ComandiUdpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        m_log = SetWriteLogHook([this](const QString& t, bool) { log << t; });
        stato.syncArchiviAttivo = true;
        stato.syncArchiviIntervalloMin = 5;
        stato.nimbaraAttivo = true;
        stato.espFatture = true;
        stato.tabloraAttivo = stato.tabloraImpPrenotazAttivo = true;
        stato.tabloraIntervalloMin = 10;
        comandi.RegistraExportNimbara([this](bool del) { registra(job::ExportNimbara, del); });
        jobs.Registra(QString::fromLatin1(job::SyncArchiviNimbara), [this] { registra(job::SyncArchiviNimbara); });
        jobs.Registra(QString::fromLatin1(job::ImportTablora), [this] { registra(job::ImportTablora); });
        jobs.Abilita(QString::fromLatin1(job::ExportNimbara), true, 3600000);
    }
    void TearDown() override { RemoveWriteLogHook(m_log); }

    void registra(const char* nome, bool del = false)
    {
        chiamate.push_back({QString::fromLatin1(nome), del, QThread::currentThread() == qApp->thread()});
    }

    // Sends one message in the transport's packet format from the given local address.
    void invia(uint16_t porta, const QByteArray& testo, const QHostAddress& da = QHostAddress(QHostAddress::LocalHost))
    {
        QUdpSocket s;
        ASSERT_TRUE(s.bind(da, 0));
        TUDPCommsExMessage m;
        m.SetEncryption(uceeImplicitKey);
        m.SetMessageContent(testo);
        for (uint32_t i = 0; i < m.TotalPackets(); ++i)
            s.writeDatagram(m.MessagePacket(i)->WrapPacket(), QHostAddress(QHostAddress::LocalHost), porta);
    }

    // Lets the main thread take what arrived: until a call came or the time is up.
    void attendi(int ms = 300)
    {
        QElapsedTimer t;
        t.start();
        const size_t prima = chiamate.size();
        while (t.elapsed() < ms && chiamate.size() == prima)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // One case of a table: its preparation, the message, and what the main thread then ran.
    std::vector<Chiamata> passo(const std::function<void()>& prepara, uint16_t porta, const QByteArray& testo,
                                const QHostAddress& da)
    {
        if (prepara)
            prepara();
        chiamate.clear();
        invia(porta, testo, da);
        attendi();
        return chiamate;
    }

    QByteArray firmato(const QByteArray& parola, const QByteArray& segreto = kSegreto, qint64 scarto = 0)
    {
        return ComponiComandoFirmato(parola, segreto, QDateTime::currentSecsSinceEpoch() + scarto);
    }

    TRegistroJob jobs;
    TStatoComandiCloud stato;
    TComandiCloud comandi{jobs, [this] { return stato; }};
    std::vector<Chiamata> chiamate;
    QStringList log;

private:
    std::uint64_t m_log = 0;
};

TEST_F(ComandiUdpTest, CloudHubWordsStartTheirJobOnTheMainThreadWhenTheSettingsAllow)
{
    const QHostAddress kAltro = altro();
    if (kAltro.isNull())
        GTEST_SKIP() << "no network address besides the loopback";
    auto endpoint = comandi.ApriNimbara(0, IndirizziAmmessi(kAltro.toString()), kSegreto);
    ASSERT_TRUE(endpoint);
    const uint16_t porta = endpoint->Porta();
    const QByteArray replay = firmato("ExportNimbara");
    struct Case
    {
        const char* nome;
        std::function<void()> prepara;
        QByteArray testo;
        QHostAddress da;
        QString job; // empty: no call
        bool delProforme;
    };
    const QHostAddress lo(QHostAddress::LocalHost);
    const QString exp = QString::fromLatin1(job::ExportNimbara), sync = QString::fromLatin1(job::SyncArchiviNimbara);
    const Case cases[] = {
        {"bare word from loopback", {}, "ExportNimbara", lo, exp, false},
        {"one-shot pro-forma deletion", {}, "ExportNimbara_DelProforme", lo, exp, true},
        {"flag was cleared by the run", {}, "ExportNimbara", lo, exp, false},
        {"lower case", {}, "exportnimbara", lo, {}, false},
        {"bare word from another allowed address", {}, "ExportNimbara", kAltro, {}, false},
        {"signed from another allowed address", {}, replay, kAltro, exp, false},
        {"the same datagram again", {}, replay, kAltro, {}, false},
        {"wrong secret", {}, firmato("ExportNimbara", "altro"), kAltro, {}, false},
        {"stale time stamp", {}, firmato("ExportNimbara", kSegreto, -600), kAltro, {}, false},
        {"signed from loopback", {}, firmato("GetDataBase"), lo, sync, false},
        {"export timer disabled", [&] { jobs.Abilita(exp, false); }, "ExportNimbara_DelProforme", lo, {}, false},
        {"export switched off after opening", [&] { jobs.Abilita(exp, true); stato.espFatture = false; },
         "ExportNimbara", lo, {}, false},
        {"synchronisation already running", [&] { stato.syncArchiviInCorso = true; }, "GetDataBase", lo, {}, false},
        {"synchronisation free again", [&] { stato.syncArchiviInCorso = false; }, "GetDataBase", lo, sync, false},
        {"table-booking word on this endpoint", {}, "SynchronizeTablora", lo, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        passo(c.prepara, porta, c.testo, c.da);
        if (c.job.isEmpty()) {
            EXPECT_TRUE(chiamate.empty());
            continue;
        }
        ASSERT_EQ(chiamate.size(), 1u);
        EXPECT_EQ(chiamate[0].job, c.job);
        EXPECT_EQ(chiamate[0].delProforme, c.delProforme);
        EXPECT_TRUE(chiamate[0].mainThread);
        EXPECT_FALSE(comandi.NimbaraDelProforme());
    }
}

TEST_F(ComandiUdpTest, TableBookingEndpointStartsTheImportOnlyOnItsWord)
{
    const QHostAddress kAltro = altro();
    if (kAltro.isNull())
        GTEST_SKIP() << "no network address besides the loopback";
    auto endpoint = comandi.ApriTablora(IndirizziAmmessi(kAltro.toString()), kSegreto, nullptr, 0);
    ASSERT_TRUE(endpoint);
    const uint16_t porta = endpoint->Porta();
    const QString imp = QString::fromLatin1(job::ImportTablora);
    const QHostAddress lo(QHostAddress::LocalHost);
    struct Case
    {
        const char* nome;
        std::function<void()> prepara;
        QByteArray testo;
        QHostAddress da;
        bool chiamato;
    };
    const Case cases[] = {
        {"its word", {}, "SynchronizeTablora", lo, true},
        {"lower case", {}, "synchronizetablora", lo, false},
        {"a cloud-hub word", {}, "GetDataBase", lo, false},
        {"bare word from another address", {}, "SynchronizeTablora", kAltro, false},
        {"signed from another address", {}, firmato("SynchronizeTablora"), kAltro, true},
        {"interval set to 0", [&] { stato.tabloraIntervalloMin = 0; }, "SynchronizeTablora", lo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        passo(c.prepara, porta, c.testo, c.da);
        ASSERT_EQ(chiamate.size(), c.chiamato ? 1u : 0u);
        if (c.chiamato) {
            EXPECT_EQ(chiamate[0].job, imp);
        }
    }
}

TEST_F(ComandiUdpTest, AddressesOutsideTheAllowListAreDroppedByTheTransport)
{
    auto endpoint = comandi.ApriNimbara(0, IndirizziAmmessi(QString()), kSegreto);
    ASSERT_TRUE(endpoint);
    invia(endpoint->Porta(), firmato("ExportNimbara"), kFuoriLista);
    attendi();
    EXPECT_TRUE(chiamate.empty());
    invia(endpoint->Porta(), firmato("ExportNimbara"));
    attendi();
    EXPECT_EQ(chiamate.size(), 1u);
}

TEST_F(ComandiUdpTest, TheCloudHubPortFollowsTheCompanyNumberAndOpensOnlyWhenConfigured)
{
    EXPECT_EQ(PortaComandiNimbara(3), std::optional<uint16_t>(60003));
    EXPECT_EQ(PortaComandiNimbara(-1), std::nullopt);
    EXPECT_FALSE(comandi.ApriNimbara(-1, {}, kSegreto)) << "unknown company";

    {
        QUdpSocket libera;
        if (!libera.bind(QHostAddress::AnyIPv4, 60003))
            GTEST_SKIP() << "port 60003 is in use on this machine";
    }
    auto endpoint = comandi.ApriNimbara(3, {}, kSegreto);
    ASSERT_TRUE(endpoint);
    EXPECT_EQ(endpoint->Porta(), 60003);
    // The port is taken now: a second endpoint logs and the start goes on.
    auto secondo = comandi.ApriNimbara(3, {}, kSegreto);
    EXPECT_FALSE(secondo);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Impossibile aprire l'endpoint dei comandi UDP sulla porta 60003")));

    stato = {};
    EXPECT_FALSE(comandi.ApriNimbara(2, {}, kSegreto)) << "neither synchronisation nor export configured";
    EXPECT_FALSE(comandi.ApriTablora({}, kSegreto, nullptr, 0));
}

TEST_F(ComandiUdpTest, TheProgramsSenderIsAcceptedFromAnotherWorkstation)
{
    // InviaComandoUDP always signs; the endpoint here treats loopback as any other sender
    // once the form is signed, so the signature is what is checked.
    auto endpoint = comandi.ApriNimbara(0, {}, kSegreto);
    ASSERT_TRUE(endpoint);
    ASSERT_TRUE(InviaComandoUDP(QStringLiteral("127.0.0.1"), endpoint->Porta(), "GetDataBase", kSegreto));
    attendi();
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0].job, QString::fromLatin1(job::SyncArchiviNimbara));

    const QHostAddress kAltro(QStringLiteral("10.1.2.3"));
    TVerificaComando verifica(kSegreto, [] { return int64_t(1000000); });
    EXPECT_EQ(verifica.Verifica(kAltro, "GetDataBase"), std::nullopt) << "a bare word from another computer";
    EXPECT_EQ(verifica.Verifica(kFuoriLista, "GetDataBase"), std::optional<QByteArray>("GetDataBase"))
        << "every 127.x address is this computer";
    const QByteArray f = ComponiComandoFirmato("GetDataBase", kSegreto, 1000000);
    EXPECT_EQ(verifica.Verifica(kAltro, f), std::optional<QByteArray>("GetDataBase"));
    EXPECT_EQ(verifica.Verifica(kAltro, f), std::nullopt) << "replayed";
    EXPECT_EQ(verifica.Verifica(kAltro, ComponiComandoFirmato("GetDataBase", kSegreto, 1000000 + 61)), std::nullopt);
    TVerificaComando senzaSegreto(QByteArray(), [] { return int64_t(1000000); });
    EXPECT_EQ(senzaSegreto.Verifica(kAltro, ComponiComandoFirmato("GetDataBase", QByteArray(), 1000000)), std::nullopt)
        << "no secret configured: only this computer may command";
}

TEST_F(ComandiUdpTest, AnAbsentJobIsLoggedOnceWhenItWouldRun)
{
    jobs.RegistraAssente(QString::fromLatin1(job::ImportTablora));
    comandi.ComandoTablora("SynchronizeTablora");
    comandi.ComandoTablora("SynchronizeTablora");
    EXPECT_EQ(log, QStringList{TRegistroJob::TestoAssente(QStringLiteral("tmrImportTablora"))});
}

} // namespace
