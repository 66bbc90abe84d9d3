// The internal message poll: the lifetime by the server's clock, who delivers what, the
// atomic claim between two workstations, keypad messages and logged errors.
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/messages/accodamessaggio.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/pollmessaggi.h"
#include <QThread>
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct ConsegnaFinta : IConsegnaMessaggi
{
    QStringList consegnati;
    std::function<void()> durantePrint;
    bool palmari = false;
    int destinazione = 0;
    bool errore = false;

    QString NomeMittente(int tipo, int id) override { return QStringLiteral("C%1.%2").arg(tipo).arg(id); }
    bool StampaCucina(const TMessaggio& m) override
    {
        if (errore)
            throw Exception(QStringLiteral("stampante spenta"));
        if (durantePrint)
            std::exchange(durantePrint, {})();
        consegnati << QStringLiteral("cucina %1: %2 da %3").arg(m.idTo).arg(m.testo, m.mittente);
        return true;
    }
    bool Palmari(const TMessaggio& m) override
    {
        if (palmari)
            consegnati << QStringLiteral("palmari: %1").arg(m.testo);
        return palmari;
    }
    bool Postazione(const TMessaggio& m) override
    {
        consegnati << QStringLiteral("postazione %1: %2").arg(m.idTo).arg(m.testo);
        return true;
    }
    int DestinazioneTastierino(int slot) override { return slot == 0 ? destinazione : 0; }
};

class PollMessaggiTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_log = SetWriteLogHook([this](const QString& t, bool) { log << t; });
    }
    void TearDown() override
    {
        RemoveWriteLogHook(m_log);
        test::CompanyDbFixture::TearDown();
    }

    // A row aged by the server's clock.
    void riga(int tipoTo, int idTo, int tipoFrom, int idFrom, const QString& testo, int etaSecondi = 0)
    {
        ExecSQLConn(conn(),
                    QStringLiteral("INSERT INTO MESSAGGI (ID, TIPOTO, IDTO, TIPOFROM, IDFROM, FAX, MESSAGGIO, CRITICO, ORA) "
                                   "VALUES (GEN_ID(MESSAGGI_ID_GEN, 1), :TT, :IT, :TF, :IF, ' ', :M, ' ', "
                                   "DATEADD(SECOND, :ETA, CURRENT_TIMESTAMP))"),
                    {{QStringLiteral("TT"), tipoTo}, {QStringLiteral("IT"), idTo}, {QStringLiteral("TF"), tipoFrom},
                     {QStringLiteral("IF"), idFrom}, {QStringLiteral("M"), testo}, {QStringLiteral("ETA"), -etaSecondi}},
                    -1);
    }

    QStringList restanti()
    {
        QStringList out;
        Cursor c(conn(), QStringLiteral("SELECT TIPOTO || '/' || IDTO || ' ' || MESSAGGIO FROM MESSAGGI ORDER BY ID"));
        for (c.open(); !c.eof(); c.next())
            out << c.field(0).toString();
        return out;
    }

    ConsegnaFinta consegna;
    QStringList log;

private:
    std::uint64_t m_log = 0;
};

TEST_F(PollMessaggiTest, MessagesForAnAbsentWorkstationExpireAfterTwentySecondsByTheServersClock)
{
    riga(0, 3, 0, 1, QStringLiteral("vecchio"), 21);
    riga(0, 3, 0, 1, QStringLiteral("recente"), 19);
    TPollMessaggi poll(conn(), 1, consegna);
    EXPECT_EQ(poll.Esegui(), 0);
    EXPECT_EQ(restanti(), QStringList{"0/3 recente"});
    EXPECT_TRUE(consegna.consegnati.isEmpty());
}

TEST_F(PollMessaggiTest, ARowQueuedWithoutItsTimeIsStampedAndStillExpires)
{
    AccodaMessaggio(conn(), nullptr, 0, 1, tdmPostazione, 3, QStringLiteral("senza ORA"), false, false);
    TPollMessaggi breve(conn(), 1, consegna, 1);
    breve.Esegui();
    EXPECT_EQ(restanti(), QStringList{"0/3 senza ORA"}) << "not yet a second old";
    QThread::msleep(2100);
    breve.Esegui();
    EXPECT_TRUE(restanti().isEmpty());
}

TEST_F(PollMessaggiTest, EachWorkstationDeliversOnlyWhatIsMeantForIt)
{
    riga(0, 2, 0, 1, QStringLiteral("per la 2"));
    riga(0, 3, 0, 1, QStringLiteral("per la 3"));
    riga(2, 5, 0, 3, QStringLiteral("comanda della 3"));
    riga(2, 6, 1, 9, QStringLiteral("comanda del palmare"));
    riga(1, 0, 0, 3, QStringLiteral("ai palmari"));
    TPollMessaggi poll(conn(), 2, consegna);
    EXPECT_EQ(poll.Esegui(), 2);
    EXPECT_EQ(consegna.consegnati, (QStringList{"postazione 2: per la 2", "cucina 6: comanda del palmare da C1.9"}));
    EXPECT_EQ(restanti(), (QStringList{"0/3 per la 3", "2/5 comanda della 3", "1/0 ai palmari"}))
        << "a handheld message stays while no handheld host takes it";

    consegna.consegnati.clear();
    consegna.palmari = true;
    TPollMessaggi terza(conn(), 3, consegna);
    EXPECT_EQ(terza.Esegui(), 3);
    EXPECT_TRUE(restanti().isEmpty());
}

TEST_F(PollMessaggiTest, TwoWorkstationsPollingOneKitchenMessagePrintItOnce)
{
    riga(2, 5, 1, 9, QStringLiteral("comanda"));
    auto altra = connectAsProgram();
    ConsegnaFinta consegnaAltra;
    TPollMessaggi poll(conn(), 1, consegna);
    TPollMessaggi pollAltra(*altra, 2, consegnaAltra);
    int altraDurante = -1;
    // The other workstation polls while this one is printing the claimed row.
    consegna.durantePrint = [&] { altraDurante = pollAltra.Esegui(); };
    EXPECT_EQ(poll.Esegui(), 1);
    EXPECT_EQ(altraDurante, 0);
    EXPECT_EQ(pollAltra.Esegui(), 0);
    EXPECT_EQ(consegna.consegnati.size(), 1);
    EXPECT_TRUE(consegnaAltra.consegnati.isEmpty());
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
}

TEST_F(PollMessaggiTest, KeypadMessagesBecomeKitchenMessagesOrAreDroppedWithoutADestination)
{
    // Workstation 4, keypad slot 0: IDTO = 4 + 0 + 1.
    riga(3, 5, 3, 5, QStringLiteral("dal tastierino"));
    TPollMessaggi poll(conn(), 4, consegna);
    poll.Esegui();
    EXPECT_TRUE(restanti().isEmpty());
    EXPECT_TRUE(consegna.consegnati.isEmpty()) << "no destination: deleted unprinted";

    consegna.destinazione = 7;
    riga(3, 5, 3, 5, QStringLiteral("dal tastierino"));
    riga(3, 20, 3, 5, QStringLiteral("di un'altra postazione"));
    poll.Esegui();
    EXPECT_EQ(restanti(), (QStringList{"2/7 dal tastierino", "3/20 di un'altra postazione"}));
    poll.Esegui();
    EXPECT_EQ(consegna.consegnati, QStringList{"cucina 7: dal tastierino da C3.5"});
}

TEST_F(PollMessaggiTest, AFailedDeliveryIsLoggedAndTheMessageWaits)
{
    riga(2, 5, 1, 9, QStringLiteral("comanda"));
    consegna.errore = true;
    TPollMessaggi poll(conn(), 1, consegna);
    EXPECT_EQ(poll.Esegui(), 0);
    EXPECT_EQ(log, QStringList{"Messaggi: errore nella consegna dei messaggi: stampante spenta"});
    EXPECT_EQ(restanti(), QStringList{"2/5 comanda"});
    consegna.errore = false;
    EXPECT_EQ(poll.Esegui(), 1);
}

} // namespace
