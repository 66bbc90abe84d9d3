// The timers' schedule on a fake clock: clock timers computed from the wall clock at each
// run (also across summer time), the table of enabling rules applied to the registry, and
// the daily export taken once per day through the database.
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/esportazionegiornaliera.h"
#include "hotel/shell/jobs/registrojob.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include "support/coreapplication.h"
#include <QMap>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace variz;

namespace {

const QTimeZone kRoma("Europe/Rome");

QDateTime roma(int y, int m, int d, int hh, int mm)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm), kRoma);
}

constexpr qint64 H = 3600000;

TEST(TimerOrologio, TheNextRunIsTheNextWallClockOccurrence)
{
    ASSERT_TRUE(kRoma.isValid());
    struct Case
    {
        const char* nome;
        QDateTime adesso;
        QTime ora;
        qint64 atteso;
    };
    const Case cases[] = {
        {"set time equal to now: tomorrow", roma(2026, 5, 10, 9, 0), QTime(9, 0), 24 * H},
        {"later today: today", roma(2026, 5, 10, 9, 0), QTime(10, 30), 90 * 60000},
        {"earlier today: tomorrow", roma(2026, 5, 10, 9, 0), QTime(1, 0), 16 * H},
        {"night before summer time starts", roma(2026, 3, 28, 10, 30), QTime(10, 30), 23 * H},
        {"night before summer time ends", roma(2026, 10, 24, 10, 30), QTime(10, 30), 25 * H},
        {"midnight across the short night", roma(2026, 3, 28, 23, 0), QTime(4, 0), 4 * H},
        {"a time the short night skips: right after the gap", roma(2026, 3, 28, 23, 0), QTime(2, 30), 3 * H + 30 * 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(IntervalloFinoA(c.adesso, c.ora), c.atteso);
    }
    EXPECT_EQ(IntervalloFinoAPiuVicina(roma(2026, 5, 10, 9, 0),
                                       OrariEvolvia(QTime(6, 0), QTime(20, 0), QTime(14, 0), true, true)),
              5 * H);
    EXPECT_EQ(IntervalloFinoAPiuVicina(roma(2026, 5, 10, 9, 0),
                                       OrariEvolvia(QTime(6, 0), QTime(20, 0), QTime(14, 0), true, false)),
              11 * H)
        << "the third time is not in use";
    EXPECT_EQ(OraDaFrazione(QStringLiteral("0.5")), QTime(12, 0));
    EXPECT_EQ(OraDaFrazione(QStringLiteral("0.4375")), QTime(10, 30));
    EXPECT_EQ(OraDaFrazione(QStringLiteral("x")), QTime(0, 0));
}

class TabellaTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        for (const TRegolaTimer& r : TabellaTimer())
            jobs.Registra(QString::fromLatin1(r.nome), [] {});
    }
    TImpostazioniTimer imp() { return {[this](const QString& k) { return valori.value(k); }}; }

    TRegistroJob jobs;
    QMap<QString, QString> valori;
};

TEST_F(TabellaTimerTest, EnablingFollowsTheRulesAndRecomputesClockTimers)
{
    valori = {{"HR_Messaggi", "si"},
              {"HR_AvviaChiusAuto", "si"},
              {"HR_OraAvviaChiusAuto", "0.4375"}, // 10:30
              {"HR_Nimbara_Attivo", "si"},
              {"HR_Nimbara_EspScontrini", "si"},
              {"HR_Tablora_Attivo", "si"},
              {"HR_Tablora_ImpPrenotazAttivo", "si"}, // interval missing: stays off
              {"HR_Ext4Attivo", "si"},
              {"4Ext_Pos_ScaricoMinuti", "3"},
              {"AidoraPrivacy", "0"}};
    AbilitaTimers(jobs, imp(), true, roma(2026, 5, 10, 9, 0));
    QStringList accesi;
    for (const TRegolaTimer& r : TabellaTimer())
        if (jobs.Abilitato(QString::fromLatin1(r.nome)))
            accesi << QStringLiteral("%1=%2").arg(r.nome).arg(jobs.Intervallo(QString::fromLatin1(r.nome)));
    EXPECT_EQ(accesi, (QStringList{"tmrMessaggi=5000", "tmrPos=180000", "tmrChiusura=5400000", "tmrExportNimbara=1000"}));

    AbilitaTimers(jobs, imp(), true, roma(2026, 5, 10, 11, 0));
    EXPECT_EQ(jobs.Intervallo(QStringLiteral("tmrChiusura")), 23 * H + 30 * 60000) << "re-enabling recomputes";
    EXPECT_EQ(IntervalloDopoEsecuzione(*RegolaTimer(QStringLiteral("tmrChiusura")), imp(), roma(2026, 10, 24, 10, 30)),
              25 * H);
    EXPECT_EQ(IntervalloDopoEsecuzione(*RegolaTimer(QStringLiteral("tmrExportNimbara")), imp(), roma(2026, 5, 10, 9, 0)),
              60 * 60000)
        << "after a run, the setting's minutes (default 60)";

    AbilitaTimers(jobs, imp(), false, roma(2026, 5, 10, 11, 0));
    for (const TRegolaTimer& r : TabellaTimer())
        EXPECT_FALSE(jobs.Abilitato(QString::fromLatin1(r.nome))) << r.nome << ": off stops every timer, keypads too";
}

class GiornoEsportazioneTest : public test::ConfigurationDbFixture
{
};

TEST_F(GiornoEsportazioneTest, ADailyExportRunsOncePerDayAlsoAcrossSummerTimeAndRestarts)
{
    const QTime pianificata(2, 30);
    {
        TGiornoEsportazione g(conn(), QStringLiteral("AZIENDA"), QStringLiteral("PC1"));
        EXPECT_FALSE(g.DaEseguire(roma(2026, 10, 24, 2, 29), pianificata));
        EXPECT_TRUE(g.DaEseguire(roma(2026, 10, 24, 2, 30), pianificata));
        EXPECT_FALSE(g.DaEseguire(roma(2026, 10, 24, 2, 30).addSecs(2), pianificata)) << "the next poll of the minute";
        // The end of summer time shows 02:30 twice on the 25th.
        const QDateTime prima = QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc()).toTimeZone(kRoma);
        const QDateTime seconda = prima.addSecs(3600);
        ASSERT_EQ(prima.time(), QTime(2, 30));
        ASSERT_EQ(seconda.time(), QTime(2, 30));
        EXPECT_TRUE(g.DaEseguire(prima, pianificata));
        EXPECT_FALSE(g.DaEseguire(seconda, pianificata));
    }
    // A restart (a new object) on the same day, and another workstation.
    TGiornoEsportazione riavvio(conn(), QStringLiteral("AZIENDA"), QStringLiteral("PC1"));
    EXPECT_FALSE(riavvio.Reclama(QDate(2026, 10, 25)));
    EXPECT_TRUE(riavvio.Reclama(QDate(2026, 10, 26)));
    TGiornoEsportazione altra(conn(), QStringLiteral("AZIENDA"), QStringLiteral("PC2"));
    EXPECT_TRUE(altra.Reclama(QDate(2026, 10, 26)));
    // The start of summer time skips 02:30: the export runs right after the gap.
    TGiornoEsportazione primavera(conn(), QStringLiteral("AZIENDA"), QStringLiteral("PC3"));
    EXPECT_FALSE(primavera.DaEseguire(roma(2026, 3, 29, 1, 59), pianificata));
    EXPECT_TRUE(primavera.DaEseguire(roma(2026, 3, 29, 3, 30), pianificata));
}

} // namespace
