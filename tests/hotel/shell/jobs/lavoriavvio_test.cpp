// The start-up jobs: the programs of APPLICAZIONI started once per process, and the check
// that the SQL Server import keeps up.
#include "common/core/datetime.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/shell/jobs/lavoriavvio.h"
#include "hotel/shell/jobs/programmicompagni.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include "support/printers.h"
#include <QMap>
#include <gtest/gtest.h>

using namespace variz;

namespace {

class ApplicazioniAvvioTest : public test::CompanyDbFixture
{
};

TEST_F(ApplicazioniAvvioTest, MarkedProgramsStartOnceWhileTheirProcessRuns)
{
    for (const char* sql : {"INSERT INTO APPLICAZIONI (TITOLO, PERCORSO, PARAMETRI, ESEGUIAVVIO) VALUES "
                            "('Cassetto', '/opt/cassetto', '-p 1', 'S')",
                            "INSERT INTO APPLICAZIONI (TITOLO, PERCORSO, PARAMETRI, ESEGUIAVVIO) VALUES "
                            "('Manuale', '/opt/manuale', NULL, 'N')",
                            "INSERT INTO APPLICAZIONI (TITOLO, PERCORSO, PARAMETRI, ESEGUIAVVIO) VALUES "
                            "('Vuota', '', NULL, 'S')"})
        ExecSQLConn(conn(), QString::fromLatin1(sql), -1);
    QStringList avviati;
    bool vivo = true;
    TProgrammiCompagni::Sistema s;
    s.avvia = [&](const QString& p, const QString& a) {
        avviati << p + " " + a;
        return ProcessHandle{avviati.size(), 1};
    };
    s.vivo = [&](const ProcessHandle&) { return vivo; };
    TProgrammiCompagni programmi(s);
    EXPECT_EQ(AvviaApplicazioniAvvio(conn(), programmi), 1);
    EXPECT_EQ(AvviaApplicazioniAvvio(conn(), programmi), 0);
    vivo = false;
    EXPECT_EQ(AvviaApplicazioniAvvio(conn(), programmi), 1);
    EXPECT_EQ(avviati, (QStringList{"/opt/cassetto -p 1", "/opt/cassetto -p 1"}));
}

TEST(ImportSQL, TheCheckReportsOnlyALateImport)
{
    const QDateTime ultima(QDate(2026, 5, 10), QTime(10, 0));
    EXPECT_FALSE(ImportSQLInRitardo(ultima.addSecs(150 * 60), ultima, 30, 120));
    EXPECT_TRUE(ImportSQLInRitardo(ultima.addSecs(150 * 60 + 1), ultima, 30, 120));

    QStringList log, mail;
    const auto token = SetWriteLogHook([&](const QString& t, bool forzato) { log << (forzato ? "!" : "") + t; });
    QMap<QString, QString> v{{"HR_CITRINE_ImpLastSyncDate", QString::number(ToDateTime(ultima), 'f', 8)},
                             {"HR_CITRINE_ImpPianIntervalloMin", "30"}};
    const TImpostazioniTimer imp{[&v](const QString& k) { return v.value(k); }};
    const auto invia = [&](const QString& o, const QString& t) { mail << o + ": " + t; };
    EXPECT_FALSE(VerificaSincronizzazioneImportSQL(imp, ultima.addSecs(60 * 60), invia, "PC1"));
    EXPECT_TRUE(VerificaSincronizzazioneImportSQL(imp, ultima.addSecs(3 * 60 * 60), invia, "PC1"));
    EXPECT_EQ(log, QStringList{"!Check sincronizzazione Import SQL Server: Sincronizzazione bloccata."});
    EXPECT_TRUE(mail.isEmpty());
    v["HR_CITRINE_InvioEMailAttivo"] = "si";
    EXPECT_TRUE(VerificaSincronizzazioneImportSQL(imp, ultima.addSecs(3 * 60 * 60), invia, "PC1"));
    EXPECT_EQ(mail, QStringList{"PC1: Errore sincronizzazione import SQL Server: La sincronizzazione dell'import SQL Server "
                                "non è stata ultimata nell'arco della tolleranza impostata."});
    RemoveWriteLogHook(token);
}

} // namespace
