// The relay endpoint: the texts it recognises, the amounts added by one statement, the only
// sender it accepts, its errors in the user log and a busy port that does not stop the start.
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/relaysignalr.h"
#include "support/coreapplication.h"
#include <QElapsedTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct ServiziFinti : IServiziRelay
{
    QStringList chiamate;
    bool esito = true;
    bool NotificaTablora(bool ordine, int id, QString& errore) override
    {
        chiamate << QStringLiteral("%1 %2").arg(ordine ? "ordine" : "tavolo").arg(id);
        errore = QStringLiteral("rifiutato");
        return esito;
    }
    void RichiestaQodeUp(const QString& a, const QString& b, const QString& c, const QString& d, const QString& e) override
    {
        chiamate << QStringList{QStringLiteral("qodeup"), a, b, c, d, e}.join(u'|');
    }
    bool RigheAYCE(const QString& requestId, int resourceId) override
    {
        chiamate << QStringLiteral("ayce %1 %2").arg(requestId).arg(resourceId);
        return esito;
    }
    void Centralino(const QString& caller, const QString& called) override
    {
        chiamate << QStringLiteral("centralino %1 %2").arg(caller, called);
    }
};

class RelayTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        test::ensureCoreApplication();
        m_log = SetWriteLogHook([this](const QString& t, bool forced) {
            EXPECT_TRUE(forced) << "relay lines reach the log whatever the user's profile";
            log << t;
        });
        ExecSQLConn(conn(),
                    QStringLiteral("INSERT INTO PRZRIST (CODICE, PENDING, IDPRZTLR, EXTERNALAMOUNT) VALUES (1, ' ', 5, 5)"), -1);
    }
    void TearDown() override
    {
        RemoveWriteLogHook(m_log);
        test::CompanyDbFixture::TearDown();
    }

    QString importi()
    {
        Cursor c(conn(), QStringLiteral("SELECT COALESCE(CAST(EXTERNALAMOUNT AS VARCHAR(20)), 'NULL') || ' ' || "
                                        "COALESCE(CAST(EXTERNALTIP AS VARCHAR(20)), 'NULL') FROM PRZRIST WHERE IDPRZTLR = 5"));
        c.open();
        return c.field(0).toString();
    }

    ServiziFinti servizi;
    QStringList log;

private:
    std::uint64_t m_log = 0;
};

TEST_F(RelayTest, EachTextReachesItsServiceOrTheLog)
{
    TImpostazioniRelay imp;
    TRelaySignalR r(imp, [this]() -> Connection& { return conn(); }, &servizi);
    const QHostAddress lo(QHostAddress::LocalHost);
    struct Case
    {
        QByteArray testo;
        QStringList chiamate;
        QStringList log;
        QString importi = QStringLiteral("5.0000 NULL");
    };
    const Case cases[] = {
        {R"({"ReservationId":5,"ChannelAmount":1250,"ChannelTip":0})", {}, {}, QStringLiteral("17.5000 NULL")},
        {R"({"ReservationId":5,"ChannelAmount":1250,"ChannelTip":0})", {}, {}, QStringLiteral("30.0000 NULL")},
        {R"({"ReservationId":5,"ChannelAmount":-3000,"ChannelTip":250})", {}, {}, QStringLiteral("NULL 2.5000")},
        {R"({"ReservationId":0,"ChannelAmount":999,"ChannelTip":1})", {}, {}, QStringLiteral("NULL 2.5000")},
        {"orderId:12", {"ordine 12"}, {}, QStringLiteral("NULL 2.5000")},
        {"tableId:7", {"tavolo 7"}, {}, QStringLiteral("NULL 2.5000")},
        {"orderId:12:3", {}, {}, QStringLiteral("NULL 2.5000")},
        {"orderId:x", {}, {"Signal-R Host. ERRORE (UDPServer/127.0.0.1): 'x' non è un valore intero valido"},
         QStringLiteral("NULL 2.5000")},
        {"OrderId:12", {}, {"Signal-R Host. Richiesta non valida (OrderId:12)!"}, QStringLiteral("NULL 2.5000")},
        {"boh\r\n", {}, {"Signal-R Host. Richiesta non valida (boh[$0D][$0A])!"}, QStringLiteral("NULL 2.5000")},
        {R"({"requestId":"r","requestType":"GetOrder","tableId":"4","orderId":"9","body":"{}"})",
         {"qodeup|r|GetOrder|4|9|{}"}, {}, QStringLiteral("NULL 2.5000")},
        {R"({"requestId":"r","requestType":"GetOrder","tableId":"4","orderId":"9"})", {},
         {"Signal-R Host. ERRORE (UDPServer/127.0.0.1): Chiave JSON mancante: body"}, QStringLiteral("NULL 2.5000")},
        {R"({"RequestId":"k1","RequestType":"x","ResourceId":14})", {"ayce k1 14"}, {}, QStringLiteral("NULL 2.5000")},
        {"{\"CallerNumber\":\"3331234567\",\"CalledNumber\":\"06\xe8\"}", {"centralino 3331234567 06è"}, {},
         QStringLiteral("NULL 2.5000")},
        {"", {}, {}, QStringLiteral("NULL 2.5000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.testo.toStdString());
        servizi.chiamate.clear();
        log.clear();
        r.Gestisci(lo, c.testo);
        EXPECT_EQ(servizi.chiamate, c.chiamate);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(importi(), c.importi);
    }

    servizi.esito = false;
    r.Gestisci(lo, "tableId:7");
    r.Gestisci(lo, R"({"RequestId":"k1","RequestType":"x","ResourceId":14})");
    EXPECT_EQ(log, (QStringList{"SynchronizeTablora - TheFork: Errore invio dettaglio Tavolo Id: 7 Errore: rifiutato",
                                "Kioskra(GetSessionLinesStatus): Errore invio stato comanda Tavolo Id: 14"}));
}

TEST_F(RelayTest, OnlyTheRelayProgramsAddressIsHeardOverTheNetwork)
{
    TImpostazioniRelay imp;
    imp.porta = 0;
    TRelaySignalR r(imp, [this]() -> Connection& { return conn(); }, &servizi);
    ASSERT_TRUE(r.Apri());
    const auto invia = [&](const QHostAddress& da, const QByteArray& testo) {
        QUdpSocket s;
        ASSERT_TRUE(s.bind(da, 0));
        s.writeDatagram(testo, QHostAddress(QHostAddress::LocalHost), r.Porta());
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300 && servizi.chiamate.isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    invia(QHostAddress(QStringLiteral("127.0.0.2")), R"({"ReservationId":5,"ChannelAmount":1250,"ChannelTip":0})");
    invia(QHostAddress(QStringLiteral("127.0.0.2")), "orderId:3");
    EXPECT_TRUE(servizi.chiamate.isEmpty());
    EXPECT_EQ(importi(), QStringLiteral("5.0000 NULL"));
    EXPECT_TRUE(log.isEmpty());
    invia(QHostAddress(QHostAddress::LocalHost), "orderId:3");
    EXPECT_EQ(servizi.chiamate, QStringList{"ordine 3"});
}

TEST_F(RelayTest, ABusyPortIsLoggedAndDoesNotStopTheStart)
{
    QUdpSocket occupa;
    ASSERT_TRUE(occupa.bind(QHostAddress(QHostAddress::LocalHost), 0));
    TImpostazioniRelay imp;
    imp.porta = occupa.localPort();
    TRelaySignalR r(imp, [this]() -> Connection& { return conn(); }, &servizi);
    EXPECT_FALSE(r.Apri());
    EXPECT_FALSE(r.Aperto());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Signal-R Host. Impossibile ascoltare sulla porta UDP %1").arg(imp.porta)));
}

TEST_F(RelayTest, WithoutServicesARequestIsLoggedAsNotAvailable)
{
    TRelaySignalR r({}, [this]() -> Connection& { return conn(); }, nullptr);
    r.Gestisci(QHostAddress(QHostAddress::LocalHost), "orderId:3");
    EXPECT_EQ(log, QStringList{"Signal-R Host: servizio non disponibile in questa installazione (TheFork)"});
}

} // namespace
