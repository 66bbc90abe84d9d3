// The cloud change log: which records are kept and the row each one leaves.
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/shell/avvio/logscloud.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class LogsCloudTest : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        if (HasFatalFailure())
            return;
        makeStore();
        TParametriContext pc;
        pc.applicationName = QStringLiteral("Orlevo");
        pc.prgVersion = 2;
        pc.utente = QStringLiteral("MARIO");
        pc.azienda = store.get();
        pc.configConn = &config();
        pc.companyConn = &conn();
        pc.readOnly = true;
        parametri = std::make_unique<TParametri>(pc);
        parametri->vo_ArtArr_CSepAuto = 900;
        parametri->vo_ArtQuota_CSepAuto = 901;
    }
    void TearDown() override
    {
        parametri.reset();
        CompanyFixture::TearDown();
    }
    int rows() { return SQLCountConn(conn(), QStringLiteral("LOG_MODIFICHE")); }

    std::unique_ptr<TParametri> parametri;
};

struct Case
{
    const char* name;
    bool cloud;
    bool force;
    int tipo;
    int piatto;
    bool written;
};

class LogsCloudRules : public LogsCloudTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LogsCloudRules, KeepsWhatTheCloudNeeds)
{
    parametri->cloud_Attivo = GetParam().cloud;
    TLogsCloud log(QStringLiteral("MARIO"), parametri.get());
    TLogCloudRecord r;
    r.tipo = GetParam().tipo;
    r.piattoCodice = GetParam().piatto;
    r.force = GetParam().force;
    WriteLogCloud(r);
    EXPECT_EQ(rows(), GetParam().written ? 1 : 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LogsCloudRules,
                         ::testing::Values(Case{"export off, not forced", false, false, 1, 5, false},
                                           Case{"export off, forced", false, true, 1, 5, true},
                                           Case{"export on", true, false, 1, 5, true},
                                           Case{"void of the rounding article", true, true, 3, 900, false},
                                           Case{"void of the share article", true, false, 3, 901, false},
                                           Case{"other kind on the rounding article", true, false, 2, 900, true}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(LogsCloudTest, ARecordOfAPreBilledTableCarriesItsOpeningAndNullsForMissingValues)
{
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, ORAOCCUPAZ, STATO) VALUES (4, '4', '20:15:00', 1)"), -1);
    TLogsCloud log(QStringLiteral("MARIO"), parametri.get());
    TLogCloudRecord r;
    r.tavoloNumero = 4;
    r.piattoCodice = 12;
    r.valoreStorno = Currency::fromDouble(3.5);
    r.tipo = 3;
    r.force = true;
    r.logOrlevo = true;
    ASSERT_TRUE(log.AddRecordToLog(r));
    Cursor c(conn(), QStringLiteral("SELECT UTENTE, TAVOLO_APERTURA, FLAGPRECONTO, QTASTORNO, VALORESTORNO, CLIENTE_CODICE, NOTE "
                                    "FROM LOG_MODIFICHE"));
    c.open();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.field(0).toString(), QStringLiteral("MARIO"));
    EXPECT_FALSE(c.field(1).isNull());
    EXPECT_EQ(c.field(2).toString(), QStringLiteral("S"));
    EXPECT_TRUE(c.field(3).isNull());
    EXPECT_EQ(c.field(4).toCurrency(), Currency::fromDouble(3.5));
    EXPECT_TRUE(c.field(5).isNull());
    EXPECT_TRUE(c.field(6).isNull());
}

TEST_F(LogsCloudTest, WithoutTheManagerNothingIsWritten)
{
    {
        TLogsCloud log(QStringLiteral("MARIO"), parametri.get());
    }
    TLogCloudRecord r;
    r.force = true;
    WriteLogCloud(r);
    EXPECT_EQ(rows(), 0);
}

} // namespace
