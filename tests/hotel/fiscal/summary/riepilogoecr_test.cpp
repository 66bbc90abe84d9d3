// The register summary: what a definitive run covers, stores and clears, what a second run
// leaves alone, documents committed late with lower codes, and a failing print.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/printing/ireportgenerico.h"
#include "common/printing/stampatestolibero.h"
#include "hotel/fiscal/summary/dmriepilogoecr.h"
#include "hotel/fiscal/summary/riepilogoecrhotel.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

struct FakeReport : IReportGenerico
{
    QStringList righe;
    bool fallisce = false;
    void StampaReportGenerico(const QStringList& sLinee, const QString&, bool, const QString&, bool) override
    {
        if (fallisce)
            throw Exception(QStringLiteral("Stampante non pronta"));
        righe = sLinee;
    }
};

struct FakeRegistratore : IStampaNonFiscaleECR
{
    QStringList righe;
    void StampaNonFiscaleECR(const QStringList& r) override { righe = r; }
};

class RiepilogoECRTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        SetReportGenerico(&report);
        SetStampaNonFiscaleECR(&registratore);
        SetPromptService(&prompts);
        logToken = SetWriteLogHook([this](const QString& t, bool) { log << t; });
        exec(QStringLiteral("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (1, 'Bar')"));
        exec(QStringLiteral("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (2, 'Ristorante')"));
        exec(QStringLiteral("INSERT INTO CASSA (VERSAMENTI, PRELEVAMENTI, INCASSI) VALUES (50, 20, 300)"));
    }
    void TearDown() override
    {
        RemoveWriteLogHook(logToken);
        SetPromptService(nullptr);
        SetStampaNonFiscaleECR(nullptr);
        SetReportGenerico(nullptr);
        CompanyDbFixture::TearDown();
    }

    void exec(const QString& sql, Connection* c = nullptr)
    {
        Statement st(c ? *c : conn(), sql);
        st.execute();
    }
    // A receipt or invoice of a sector with its payment in cash (TIPIPAGAMENTO 1).
    void documento(int codice, const char* tipo, int settore, const char* totale, Connection* c = nullptr)
    {
        exec(QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, NUMERO, DATA, TOTALE, IMPO1, IVA1, IDSETTORE) "
                            "VALUES (%1, '%2', %1, '2026-12-17', %3, %3 / 1.1, %3 - %3 / 1.1, %4)")
                 .arg(codice).arg(QLatin1String(tipo)).arg(QLatin1String(totale)).arg(settore), c);
        exec(QStringLiteral("INSERT INTO MOVPAG (ID, CODMOVFISC, IDTIPIPAGAMENTO, DATA, IMPORTO, ORA, IDSETTORE) "
                            "VALUES (%1, %1, 1, '2026-12-17', %2, '12:00', %3)")
                 .arg(codice).arg(QLatin1String(totale)).arg(settore), c);
    }
    int64_t scalare(const QString& sql)
    {
        Cursor cur(conn(), sql);
        cur.open();
        return cur.eof() || cur.isNull(0) ? -1 : cur.field(0).toInt64();
    }
    QString cassa()
    {
        Cursor cur(conn(), QStringLiteral("SELECT VERSAMENTI, PRELEVAMENTI, INCASSI FROM CASSA"));
        cur.open();
        return cur.field(0).toString() + u' ' + cur.field(1).toString() + u' ' + cur.field(2).toString();
    }
    // The definitive summary of sector 1 on the 17th, as the register summary dialog sets it.
    void definitivo(bool chiusuraGestionale = false)
    {
        TdmRiepilogoECR r(conn());
        r.FTipo = QStringLiteral("FRS");
        r.FDal = r.FAl = EncodeDate(2026, 12, 17);
        r.FSettore = 1;
        r.FSettoreDesc = QStringLiteral("Bar");
        r.FRiepLayout = tlDefinitiva;
        r.FRiepilogoCassaContanti = true;
        r.FChiusuraGestionale = chiusuraGestionale;
        r.RiepilogoECR(false);
    }
    QStringList messaggi() const
    {
        QStringList m;
        for (const auto& a : prompts.asked())
            m << a.text;
        return m;
    }
    static bool contiene(const QStringList& righe, const QString& inizio, const QString& fine)
    {
        for (const QString& r : righe)
            if (r.startsWith(inizio) && r.endsWith(fine))
                return true;
        return false;
    }

    FakeReport report;
    FakeRegistratore registratore;
    ScriptedPromptService prompts;
    QStringList log;
    uint64_t logToken = 0;
};

TEST_F(RiepilogoECRTest, ADefinitiveRunSummarisesItsSectorStoresItselfClearsTheCashDeskAndLogs)
{
    documento(10, "S", 1, "11.00");
    documento(11, "F", 1, "22.00");
    documento(12, "S", 2, "99.00");   // another sector

    definitivo();

    EXPECT_TRUE(contiene(report.righe, QStringLiteral("Scontrini (1)"), QStringLiteral("11,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("Fatture (1)"), QStringLiteral("22,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("TOTALE DOCUMENTI"), QStringLiteral("33,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("TOTALE PAGAMENTI"), QStringLiteral("33,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("Incassi"), QStringLiteral("300,00")));
    EXPECT_TRUE(report.righe.value(1).startsWith(QStringLiteral("STAMPA DEFINITIVA  ")));
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR WHERE ID_SETTORE = 1")), 1);
    EXPECT_EQ(scalare(QStringLiteral("SELECT ID_MOVFISC FROM RIEPILOGHI_ECR")), 11);
    EXPECT_EQ(scalare(QStringLiteral("SELECT ID_MOVPAG FROM RIEPILOGHI_ECR")), 11);
    EXPECT_EQ(cassa(), QStringLiteral("0 0 0"));
    EXPECT_EQ(log, QStringList{QStringLiteral("Effettuata Stampa riepilogo ECR definitivo")});
    EXPECT_EQ(messaggi(), QStringList{QStringLiteral("Stampa riepilogo completata.")});
    EXPECT_TRUE(registratore.righe.isEmpty());
}

TEST_F(RiepilogoECRTest, ASecondDefinitiveRunWithNothingNewStoresNothingAndLeavesTheCashDesk)
{
    documento(10, "S", 1, "11.00");
    definitivo();
    exec(QStringLiteral("UPDATE CASSA SET VERSAMENTI = 5, PRELEVAMENTI = 6, INCASSI = 7"));
    log.clear();

    definitivo();

    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR")), 1);
    EXPECT_EQ(cassa(), QStringLiteral("5 6 7"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(messaggi().value(1), QStringLiteral("Nessun dato per il riepilogo ECR. Stampa definitiva non salvata."));
}

TEST_F(RiepilogoECRTest, ADocumentCommittedLateWithALowerCodeIsInTheNextRunOnly)
{
    documento(20, "S", 1, "10.00");
    definitivo();
    auto altro = connectAsProgram();
    documento(15, "S", 1, "4.00", altro.get());   // code drawn before the run, committed after it

    definitivo();

    EXPECT_TRUE(contiene(report.righe, QStringLiteral("TOTALE DOCUMENTI"), QStringLiteral("4,00")));
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR")), 2);
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR_COPERTI WHERE ID_RECORD = 15")), 2);  // document and payment
    definitivo();
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR")), 2);
}

TEST_F(RiepilogoECRTest, AFailingPrintStoresNothingAndKeepsTheCashDesk)
{
    documento(10, "S", 1, "11.00");
    report.fallisce = true;

    EXPECT_THROW(definitivo(), Exception);

    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR")), 0);
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR_COPERTI")), 0);
    EXPECT_EQ(cassa(), QStringLiteral("50 20 300"));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RiepilogoECRTest, TheCashDeskIsClearedOnlyWhenItHasOneRow)
{
    exec(QStringLiteral("INSERT INTO CASSA (VERSAMENTI, PRELEVAMENTI, INCASSI) VALUES (1, 2, 3)"));
    documento(10, "S", 1, "11.00");
    definitivo();
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM CASSA WHERE INCASSI = 0")), 0);
}

TEST_F(RiepilogoECRTest, TheManagementClosingPrintsOnTheRegisterWithTheCountedAmountsAndNoMessages)
{
    SetDbAzienda(&conn());
    RegisterRiepilogoECRHotel();
    documento(10, "S", 1, "11.00");
    TPostazioneRiepilogoECR postazione;
    postazione.settore = 1;
    postazione.caratteriRiga = 32;

    StampaRiepilogoECRSettore(EncodeDate(2026, 12, 17), Currency::fromUnits(11), {}, {}, {}, {}, postazione);
    StampaRiepilogoECRSettore(EncodeDate(2026, 12, 17), {}, {}, {}, {}, {}, postazione);   // nothing new

    UnregisterRiepilogoECRHotel();
    SetDbAzienda(nullptr);
    EXPECT_TRUE(report.righe.isEmpty());
    EXPECT_TRUE(registratore.righe.contains(QStringLiteral("Settore: Bar")));
    EXPECT_TRUE(contiene(registratore.righe, QStringLiteral("Contanti"), QStringLiteral("11,00")));
    for (const QString& r : registratore.righe)
        EXPECT_LE(r.size(), 32) << r.toStdString();
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR")), 1);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(RiepilogoECRTest, CategoriesAndDishesSumTheLinesOfTheSummarisedDocumentsOnly)
{
    documento(10, "S", 1, "25.00");
    documento(12, "S", 2, "99.00");   // another sector
    for (const char* sql : {
             "INSERT INTO CATALIM (CODICE, DESCRIZIONE) VALUES (1, 'Pizze')",
             "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (20, 1, 'Margherita')",
             "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (21, 1, 'Diavola')",
             "INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (22, 2, 'Birra')",   // no CATALIM row
             "INSERT INTO LINEEMOVFISC (CODMOVFISC, CODPIATTO, QUANT, IMPORTO) VALUES (10, 20, 2, 14)",
             "INSERT INTO LINEEMOVFISC (CODMOVFISC, CODPIATTO, QUANT, IMPORTO) VALUES (10, 21, 1, 7)",
             "INSERT INTO LINEEMOVFISC (CODMOVFISC, CODPIATTO, QUANT, IMPORTO) VALUES (10, 22, 1, 4)",
             "INSERT INTO LINEEMOVFISC (CODMOVFISC, CODPIATTO, QUANT, IMPORTO) VALUES (12, 20, 9, 99)",
         })
        exec(QString::fromUtf8(sql));
    TdmRiepilogoECR r(conn());
    r.FDal = r.FAl = EncodeDate(2026, 12, 17);
    r.FSettore = 1;
    r.FRiepilogoCategorie = r.FRiepilogoPiatti = true;
    r.RiepilogoECR(false);

    EXPECT_TRUE(contiene(report.righe, QStringLiteral("3 Pizze"), QStringLiteral("21,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("1 Categoria 2"), QStringLiteral("4,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("2 Margherita"), QStringLiteral("14,00")));
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("1 Birra"), QStringLiteral("4,00")));
}

TEST_F(RiepilogoECRTest, AnOrdinarySummaryTakesThePeriodAndStoresNothing)
{
    documento(10, "S", 1, "11.00");
    exec(QStringLiteral("INSERT INTO MOVFISC (CODICE, TIPO, DATA, TOTALE, IDSETTORE) VALUES (30, 'S', '2026-12-10', 5, 1)"));
    TdmRiepilogoECR r(conn());
    r.FDal = r.FAl = EncodeDate(2026, 12, 17);
    r.RiepilogoECR(false);
    EXPECT_TRUE(contiene(report.righe, QStringLiteral("TOTALE DOCUMENTI"), QStringLiteral("11,00")));
    EXPECT_EQ(scalare(QStringLiteral("SELECT COUNT(*) FROM RIEPILOGHI_ECR")), 0);
    EXPECT_EQ(cassa(), QStringLiteral("50 20 300"));
}

} // namespace
