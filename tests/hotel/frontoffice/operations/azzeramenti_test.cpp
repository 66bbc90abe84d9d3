// Archive resets: what a year's reset clears and keeps, the complete reset, the history of
// daily totals, and the caller's transaction that a rollback restores.
#include "common/db/transaction.h"
#include "common/core/errors.h"
#include "hotel/frontoffice/operations/azzeramenti.h"
#include "hotel/settings/company/aziendamaintenance.h"
#include "hotel/settings/company/aziendamaintenanceservices.h"
#include "manutenzionefixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class AzzeramentiTest : public ManutenzioneFixture
{
protected:
    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        prenotazione(1, QStringLiteral("2023-12-28"), QStringLiteral("2023-12-31"));   // departs within 2023
        prenotazione(2, QStringLiteral("2023-12-30"), QStringLiteral("2024-01-01"));   // departs in 2024
        prenotazione(3, QStringLiteral("2022-05-01"), QStringLiteral("2022-05-03"));
        exec(QStringLiteral("UPDATE PRENOTAZ SET CODCLI = NULL WHERE CODICE = 3"));   // no guest: stays
        campre(1, 101, QStringLiteral("2023-12-28"), QStringLiteral("2023-12-31"));
        addebito(1, 1, 0, 50);
        exec(QStringLiteral("INSERT INTO EVENTI (DAL, AL, TITOLO) VALUES ('2023-12-01', '2023-12-31', 'Fiera')"));
        exec(QStringLiteral("INSERT INTO EVENTI (DAL, AL, TITOLO) VALUES ('2023-12-30', '2024-01-02', 'Capodanno')"));
        exec(QStringLiteral("INSERT INTO PUBSIC (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (1, 3, '2023-12-28', '2023-12-31')"));
        exec(QStringLiteral("INSERT INTO PUBSIC (CODICE, CODCLI, ARRIVO, PARTENZA) VALUES (2, 3, '2023-12-30', '2024-01-01')"));
        exec(QStringLiteral("INSERT INTO COMPONPS (CODPS, COGNOME) VALUES (1, 'Rossi')"));
        exec(QStringLiteral("INSERT INTO COMPONPS (CODPS, COGNOME) VALUES (2, 'Verdi')"));
        // Documents of 2023: 10 paid, 11 with an unpaid payment due within the year, 12 with a
        // payment due in 2024; 13 of 2024. A payment without document, due later, shields none.
        for (const auto& [codice, data] : std::vector<std::pair<int, const char*>>{
                 {10, "2023-06-01"}, {11, "2023-06-02"}, {12, "2023-06-03"}, {13, "2024-02-01"}})
            exec(QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, DATA, TOTALE) VALUES (%1, 'R', '%2', 10)").arg(codice).arg(QLatin1String(data)));
        pagamento(10, "2023-06-01", "2023-06-01", "S");
        pagamento(11, "2023-06-02", "2023-07-01", " ");
        pagamento(12, "2023-06-03", "2024-01-31", "S");
        pagamento(0, "2023-06-04", "2024-03-01", " ");
        pagamento(0, "2023-06-05", nullptr, " ");
        exec(QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, TRATTAMENTO) VALUES ('2023-06-01', 1, 30, 'MP')"));
        exec(QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, TRATTAMENTO) VALUES ('2023-06-01', 1, 20, 'BB')"));
        exec(QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, TRATTAMENTO) VALUES ('2024-02-01', 2, 5, '')"));
    }

    void TearDown() override
    {
        SetAziendaMaintenanceServices({});
        ManutenzioneFixture::TearDown();
    }

    void pagamento(int movfisc, const char* data, const char* scadenza, const char* pagato)
    {
        exec(QStringLiteral("INSERT INTO MOVPAG (CODMOVFISC, IDTIPIPAGAMENTO, DATA, IMPORTO, SCADENZA, PAGATO, ORA) "
                            "VALUES (%1, 11, '%2', 10, %3, '%4', '12:00')")
                 .arg(movfisc ? QString::number(movfisc) : QStringLiteral("NULL"), QLatin1String(data),
                      scadenza ? QStringLiteral("'%1'").arg(QLatin1String(scadenza)) : QStringLiteral("NULL"),
                      QLatin1String(pagato)));
    }

    void azzera(int anno, bool commit = true)
    {
        Transaction tr(conn());
        tr.start();
        TAzzeramentiArchivi resets;
        resets.azzera_prenotazioni(tr, anno);
        resets.azzera_schedine(tr, anno);
        resets.azzera_contab(tr, anno);
        commit ? tr.commit() : tr.rollback();
    }

    QString elenco(const QString& sql) { return valore(QStringLiteral("SELECT LIST(X, ' ') FROM (%1)").arg(sql)); }
};

TEST_F(AzzeramentiTest, AYearsResetClearsUpToItsLastDayAndKeepsWhatIsStillOpen)
{
    azzera(2023);
    EXPECT_EQ(elenco(QStringLiteral("SELECT CODICE X FROM PRENOTAZ ORDER BY CODICE")), QStringLiteral("2 3"));
    EXPECT_EQ(count(QStringLiteral("CAMPRE")), 0);
    EXPECT_EQ(count(QStringLiteral("ADDEBITI")), 0);
    EXPECT_EQ(elenco(QStringLiteral("SELECT TITOLO X FROM EVENTI")), QStringLiteral("Capodanno"));
    EXPECT_EQ(elenco(QStringLiteral("SELECT CODICE X FROM PUBSIC")), QStringLiteral("2"));
    EXPECT_EQ(elenco(QStringLiteral("SELECT COGNOME X FROM COMPONPS")), QStringLiteral("Verdi"));
    EXPECT_EQ(elenco(QStringLiteral("SELECT CODICE X FROM MOVFISC ORDER BY CODICE")), QStringLiteral("11 12 13"));
    EXPECT_EQ(elenco(QStringLiteral("SELECT EXTRACT(DAY FROM DATA) X FROM MOVPAG ORDER BY DATA")), QStringLiteral("2 3 4"));
    // The charge of the fixture left its heading total on 2 March 2024.
    EXPECT_EQ(elenco(QStringLiteral("SELECT DATA || ':' || CODVOCE X FROM TOTVOC ORDER BY DATA")),
              QStringLiteral("2024-02-01:2 2024-03-02:1"));
    EXPECT_EQ(elenco(QStringLiteral("SELECT DATA || ':' || CODVOCE || ':' || CAST(TOTALE AS INTEGER) X FROM STOTOTVOC ORDER BY DATA")),
              QStringLiteral("2023-06-01:1:50 2024-02-01:2:5 2024-03-02:1:50"));
}

TEST_F(AzzeramentiTest, TheDailyTotalsHistoryHoldsOneCopyPerDayAndHeading)
{
    azzera(2022);
    azzera(2022);
    EXPECT_EQ(elenco(QStringLiteral("SELECT DATA || ':' || CODVOCE || ':' || CAST(TOTALE AS INTEGER) X FROM STOTOTVOC ORDER BY DATA")),
              QStringLiteral("2023-06-01:1:50 2024-02-01:2:5 2024-03-02:1:50"));
}

TEST_F(AzzeramentiTest, TheCompleteResetEmptiesTheArchivesWhateverTheirDates)
{
    azzera(0);
    for (const char* t : {"PRENOTAZ", "CAMPRE", "ADDEBITI", "EVENTI", "PUBSIC", "COMPONPS", "MOVFISC", "MOVPAG", "TOTVOC"})
        EXPECT_EQ(count(QLatin1String(t)), 0) << t;
}

TEST_F(AzzeramentiTest, ARolledBackResetLeavesEverything)
{
    azzera(2023, false);
    EXPECT_EQ(count(QStringLiteral("PRENOTAZ")), 3);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 4);
    EXPECT_EQ(count(QStringLiteral("PUBSIC")), 2);
    EXPECT_EQ(count(QStringLiteral("STOTOTVOC")), 0);
}

TEST_F(AzzeramentiTest, TheCompanyMaintenanceRunsThemInItsOneTransaction)
{
    TAziendaMaintenanceServices servizi;
    servizi.hotelResets = [] { return std::make_unique<TAzzeramentiArchivi>(); };
    SetAziendaMaintenanceServices(servizi);
    ExecSQLConn(config(), QStringLiteral("UPDATE OR INSERT INTO AZIENDE (NOME) VALUES ('AZIENDA') MATCHING (NOME)"), -1);
    TParametriAzienda::Options options;
    options.postazione = QStringLiteral("POSTAZIONE1");
    options.allowEmpty = true;
    store = std::make_unique<TParametriAzienda>(QStringLiteral("AZIENDA"), config(), options);
    TAziendaMaintenance manutenzione(makeAzienda());

    // A failure midway (the history of daily totals) leaves every archive as it was.
    failInserts(QStringLiteral("STOTOTVOC"));
    EXPECT_THROW(manutenzione.Azzera_Contab(nullptr, 2023), Exception);
    repairInserts();
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 4);
    EXPECT_EQ(count(QStringLiteral("MOVPAG")), 5);

    manutenzione.Azzera_Contab(nullptr, 2023);
    EXPECT_EQ(elenco(QStringLiteral("SELECT CODICE X FROM MOVFISC ORDER BY CODICE")), QStringLiteral("11 12 13"));
}

} // namespace
