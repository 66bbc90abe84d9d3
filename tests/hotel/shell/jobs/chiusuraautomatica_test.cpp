// The automatic daily closure: the day taken atomically, the reports, the month's last day,
// a failure that leaves the day open, and the exit that waits for a running closure.
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/chiusuraautomatica.h"
#include <QDateTime>
#include <gtest/gtest.h>

using namespace variz;

namespace {

struct ChiusuraFinta : IChiusuraContabile
{
    Connection* conn = nullptr;
    QStringList fatto;
    std::function<void()> durante;
    bool errore = false;

    void GeneraChiusura(QDate giorno, Transaction& tr) override
    {
        Statement st(*conn, QStringLiteral("UPDATE TOTGIORN SET RICEVUTE = 100 WHERE DATA = :D"), &tr);
        st.setParam(QStringLiteral("D"), Variant::fromDateTime(ToDateTime(giorno)));
        st.execute();
        if (durante)
            std::exchange(durante, {})();
        if (errore)
            throw Exception(QStringLiteral("totali non calcolabili"));
        fatto << QStringLiteral("genera %1").arg(giorno.toString(Qt::ISODate));
    }
    void StampaChiusura(QDate dal, QDate al, bool silenzioso, const QString& tipo) override
    {
        EXPECT_TRUE(silenzioso);
        fatto << QStringLiteral("stampa%1 %2 %3").arg(tipo, dal.toString(Qt::ISODate), al.toString(Qt::ISODate));
    }
};

class ChiusuraTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        if (HasFatalFailure())
            return;
        chiusura.conn = &conn();
        m_log = SetWriteLogHook([this](const QString& t, bool) { log << t; });
    }
    void TearDown() override
    {
        RemoveWriteLogHook(m_log);
        test::CompanyDbFixture::TearDown();
    }
    QString giorno(QDate d)
    {
        Cursor c(conn(), QStringLiteral("SELECT DEFINITIVA || '/' || COALESCE(RICEVUTE, 0) FROM TOTGIORN WHERE DATA = :D"));
        c.setParam(QStringLiteral("D"), Variant::fromDateTime(ToDateTime(d)));
        c.open();
        return c.eof() ? QStringLiteral("-") : c.field(0).toString();
    }

    ChiusuraFinta chiusura;
    QStringList log;

private:
    std::uint64_t m_log = 0;
};

TEST_F(ChiusuraTest, TheRunClosesTheDayBeforeAndPrintsTheMonthOnItsLastDay)
{
    TChiusuraAutomatica auto_(conn(), chiusura);
    auto_.EseguiChiusura(QDateTime(QDate(2026, 4, 1), QTime(1, 0)));
    EXPECT_EQ(chiusura.fatto, (QStringList{"genera 2026-03-31", "stampa 2026-03-31 2026-03-31", "stampaM 2026-03-01 2026-03-31"}));
    EXPECT_EQ(giorno(QDate(2026, 3, 31)), QStringLiteral("S/100.00"));
    EXPECT_EQ(log.first(), QStringLiteral("Avvio generazione chiusura giornaliera automatica del giorno 31/03/2026."));
    EXPECT_EQ(log.last(), QStringLiteral("Fine stampa chiusura contabile mensile automatica dal giorno 01/03/2026 al giorno 31/03/2026."));
    EXPECT_FALSE(auto_.InCorso());

    chiusura.fatto.clear();
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES (DATE '2026-03-30', ' ')"), -1);
    EXPECT_EQ(GeneraStampaChiusuraAutomatica(conn(), chiusura, QDate(2026, 3, 30), true), TEsitoChiusura::Generata);
    EXPECT_EQ(GeneraStampaChiusuraAutomatica(conn(), chiusura, QDate(2026, 3, 30), true), TEsitoChiusura::GiaDefinitiva);
    EXPECT_EQ(chiusura.fatto, (QStringList{"genera 2026-03-30", "stampa 2026-03-30 2026-03-30", "stampa 2026-03-30 2026-03-30"}))
        << "a final day is printed again, not generated; no monthly report on the 30th";
}

TEST_F(ChiusuraTest, TwoWorkstationsNeverCloseOneDayTwice)
{
    auto altra = connectAsProgram();
    ChiusuraFinta chiusuraAltra;
    chiusuraAltra.conn = altra.get();
    TEsitoChiusura esitoAltra = TEsitoChiusura::Generata;
    chiusura.durante = [&] {
        esitoAltra = GeneraStampaChiusuraAutomatica(*altra, chiusuraAltra, QDate(2026, 5, 10), true);
    };
    EXPECT_EQ(GeneraStampaChiusuraAutomatica(conn(), chiusura, QDate(2026, 5, 10), true), TEsitoChiusura::Generata);
    EXPECT_EQ(esitoAltra, TEsitoChiusura::InCorsoAltrove);
    EXPECT_TRUE(chiusuraAltra.fatto.isEmpty());
    EXPECT_EQ(GeneraStampaChiusuraAutomatica(*altra, chiusuraAltra, QDate(2026, 5, 10), true), TEsitoChiusura::GiaDefinitiva);
    EXPECT_EQ(chiusuraAltra.fatto, QStringList{"stampa 2026-05-10 2026-05-10"});
}

TEST_F(ChiusuraTest, AFailedGenerationLeavesTheDayOpenAndTheExitWaitsForARunningClosure)
{
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO TOTGIORN (DATA, DEFINITIVA) VALUES (DATE '2026-05-11', ' ')"), -1);
    chiusura.errore = true;
    TChiusuraAutomatica auto_(conn(), chiusura);
    int chiusure = 0;
    bool provataDurante = true;
    chiusura.durante = [&] { provataDurante = auto_.ProvaUscita([&] { ++chiusure; }); };
    EXPECT_THROW(auto_.EseguiChiusura(QDateTime(QDate(2026, 5, 12), QTime(3, 0))), Exception);
    EXPECT_EQ(giorno(QDate(2026, 5, 11)), QStringLiteral(" /0.00")) << "rolled back";
    EXPECT_TRUE(chiusura.fatto.isEmpty()) << "no report after a failed generation";
    EXPECT_FALSE(provataDurante);
    EXPECT_FALSE(auto_.InCorso());
    EXPECT_TRUE(auto_.ProvaUscita([&] { ++chiusure; }));
    EXPECT_EQ(chiusure, 1);
    EXPECT_TRUE(auto_.UscitaAutomatica());
}

} // namespace
