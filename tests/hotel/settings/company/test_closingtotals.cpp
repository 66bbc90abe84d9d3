#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/sys/syserrors.h"
#include "hotel/settings/company/closingtotals.h"
#include "companyfixture.h"
#include "companypeer.h"
#include <QFile>
#include <QSet>

using namespace variz;
using namespace variz::test;

namespace {

class ClosingTotalsTest : public CompanyFixture
{
protected:
    TClosingTotalsSettings exportSettings()
    {
        TClosingTotalsSettings s;
        s.export_contab = true;
        s.export_dir = tempDir();
        return s;
    }
    QByteArray file(const QString& name)
    {
        QFile f(tempDir() + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void queue(const QString& table, const QString& record, const char* esportato = " ")
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO %1 (ESPORTATO, RECORD) VALUES (:E, :R)").arg(table),
                    {{QStringLiteral("E"), QString::fromLatin1(esportato)}, {QStringLiteral("R"), record}}, -1);
    }
};

TEST_F(ClosingTotalsTest, ExportWithNothingQueued)
{
    TClosingTotals::EsportaExpCont(conn(), false, false, exportSettings());
    EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), QByteArray());
    EXPECT_EQ(file(QStringLiteral("ExpAdd.txt")), QByteArray());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Non ci sono dati da esportare.")});
}

TEST_F(ClosingTotalsTest, ExportAppendsMarksAndCanRewriteAll)
{
    TClosingTotalsSettings s = exportSettings();
    queue(QStringLiteral("EXPCONT"), QStringLiteral("1~già~€"));
    queue(QStringLiteral("EXPCONT"), QStringLiteral("old"), "S");
    queue(QStringLiteral("EXPADD"), QStringLiteral("add1"));
    EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), false, false, s), 2);
    EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), QByteArray("1~gi\xe0~\x80\r\n"));
    EXPECT_EQ(file(QStringLiteral("ExpAdd.txt")), QByteArray("add1\r\n"));
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Esportazione dei dati contabili effettuata con successo."));
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 0);

    EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), false, true, s), 0);
    EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), true, true, s), 3);
    EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), QByteArray("1~gi\xe0~\x80\r\n1~gi\xe0~\x80\r\nold\r\n"));
    EXPECT_EQ(prompts.messages().size(), 1) << "silent runs show nothing";

    s.export_contab = false;
    queue(QStringLiteral("EXPCONT"), QStringLiteral("new"));
    EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), false, false, s), 0);
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 1);
}

// Another process queues records while exports run: each record goes out exactly once.
TEST_F(ClosingTotalsTest, ExportWhileAnotherProcessQueuesLosesNothing)
{
    const int count = 400;
    CompanyPeer peer(dbPath(), {QStringLiteral("queue"), QString::number(count), QStringLiteral("R")});
    ASSERT_EQ(peer.readLine(), QStringLiteral("ready"));
    peer.go();
    const TClosingTotalsSettings s = exportSettings();
    int exports = 0;
    int written = 0;
    QStringList out;
    while (out.isEmpty() || out.last() != QStringLiteral("done")) {
        written += TClosingTotals::EsportaExpCont(conn(), false, true, s);
        ++exports;
        out = peer.finish(1);
    }
    written += TClosingTotals::EsportaExpCont(conn(), false, true, s);
    EXPECT_GT(exports, 1);
    const QList<QByteArray> lines = file(QStringLiteral("ExpCont.txt")).split('\n');
    QSet<QByteArray> seen;
    int total = 0;
    for (const QByteArray& l : lines) {
        if (l.isEmpty())
            continue;
        ++total;
        seen.insert(l.trimmed());
    }
    EXPECT_EQ(total, count) << "a record was written twice or lost";
    EXPECT_EQ(seen.size(), count);
    EXPECT_EQ(written, count);
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 0);
}

// The append after the commit fails (a full disk): the records stay marked and the batch is
// finished by the next export, whatever part of it the file already holds, never twice.
TEST_F(ClosingTotalsTest, AFailedAppendIsFinishedOnceByTheNextExport)
{
    const QString path = tempDir() + QStringLiteral("/ExpCont.txt");
    const QByteArray batch("uno\r\ndue\r\n");
    const struct { const char* name; QByteArray before; QByteArray after; } cases[] = {
        {"nothing written", QByteArray(), batch + "tre\r\n"},
        {"cut short in a line", "uno\r\ndu", batch + "tre\r\n"},
        {"written whole, not yet confirmed", batch, batch + "tre\r\n"},
        {"taken and rewritten by the accounting program", "altro\r\n", "altro\r\n" + batch + "tre\r\n"},
    };
    const TClosingTotalsSettings s = exportSettings();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExecSQLConn(conn(), QStringLiteral("DELETE FROM EXPCONT"), -1);
        QFile::remove(path);
        queue(QStringLiteral("EXPCONT"), QStringLiteral("uno"));
        queue(QStringLiteral("EXPCONT"), QStringLiteral("due"));
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
        EXPECT_THROW(TClosingTotals::EsportaExpCont(conn(), false, true, s), EInOutError);
        EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 0)
            << "the marking was committed before the append";

        // What the failed or interrupted append left, then one more record queued.
        ASSERT_TRUE(QFile::remove(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.before);
        f.close();
        queue(QStringLiteral("EXPCONT"), QStringLiteral("tre"));
        EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), false, true, s), 3);
        EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), c.after);
        EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), false, true, s), 0);
        EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), c.after);
    }
}

// The commit of the marking fails: nothing reaches the file, the records stay queued, and the
// next export writes them once.
TEST_F(ClosingTotalsTest, AFailedCommitWritesNothingAndTheNextExportWritesOnce)
{
    conn().executeImmediate(QStringLiteral("CREATE EXCEPTION E_TEST_COMMIT 'commit rifiutato'"));
    conn().executeImmediate(QStringLiteral(
        "CREATE TRIGGER TEST_FAIL_COMMIT ON TRANSACTION COMMIT AS BEGIN "
        "IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_COMMIT') = '1' "
        "    AND EXISTS (SELECT 1 FROM EXPCONT WHERE ESPORTATO = 'S')) THEN EXCEPTION E_TEST_COMMIT; END"));
    const auto failCommits = [&](bool on) {
        conn().selectValue(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', 'FAIL_COMMIT', ?) FROM RDB$DATABASE"),
                           {on ? Variant(QStringLiteral("1")) : Variant::null()});
    };
    const TClosingTotalsSettings s = exportSettings();
    queue(QStringLiteral("EXPCONT"), QStringLiteral("uno"));
    queue(QStringLiteral("EXPCONT"), QStringLiteral("due"));

    failCommits(true);
    try {
        TClosingTotals::EsportaExpCont(conn(), false, true, s);
        FAIL() << "the commit did not fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("commit rifiutato"))) << e.message().toStdString();
    }
    EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), QByteArray());
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 2);

    failCommits(false);
    EXPECT_EQ(TClosingTotals::EsportaExpCont(conn(), false, true, s), 2);
    EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), QByteArray("uno\r\ndue\r\n"));
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 0);
    EXPECT_FALSE(QFile::exists(tempDir() + QStringLiteral("/ExpCont.txt.pending")));
}

// A pending batch that cannot be read may hold marked records: the export stops and keeps it.
TEST_F(ClosingTotalsTest, ADamagedPendingBatchStopsTheExport)
{
    const QString pending = tempDir() + QStringLiteral("/ExpCont.txt.pending");
    QFile f(pending);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("tagliato");
    f.close();
    queue(QStringLiteral("EXPCONT"), QStringLiteral("uno"));
    EXPECT_THROW(TClosingTotals::EsportaExpCont(conn(), false, true, exportSettings()), Exception);
    EXPECT_TRUE(QFile::exists(pending));
    EXPECT_EQ(file(QStringLiteral("ExpCont.txt")), QByteArray());
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("EXPCONT"), QStringLiteral("ESPORTATO = ' '")), 1);
}

class TotVocTest : public ClosingTotalsTest
{
protected:
    void SetUp() override
    {
        ClosingTotalsTest::SetUp();
        if (HasFatalFailure())
            return;
        // The closing computes what the trigger would post: switched off as the closing does.
        exec(QStringLiteral("ALTER TRIGGER STMOVTAV_MANAGE_CONTAB INACTIVE"));
        exec(QStringLiteral("ALTER TRIGGER STOADDEB_INS_TOTVOC INACTIVE"));
        exec(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'R')"));
        exec(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, VOCEADD, REPARTO) VALUES (1, 'Primi', 10, 1)"));
        for (int dish : {100, 900, 901, 902})
            exec(QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE) VALUES (%1, 1, 'P%1')").arg(dish));
    }
    void exec(const QString& sql) { conn().executeImmediate(sql); }
    void line(TDateTime day, int dish, double quant, const char* price, const char* discount,
              const char* tipodoc = "R", int azione = 2)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO STMOVTAV (TIPODOC, DATADOC, PIATTO, QUANT, PREZZO, SCONTORIPARTITO, AZIONETRIGGER) "
                                           "VALUES (:T, :D, :P, :Q, :PR, :S, :A)"),
                    {{QStringLiteral("T"), QString::fromLatin1(tipodoc)}, {QStringLiteral("D"), Variant::fromDateTime(day)},
                     {QStringLiteral("P"), dish}, {QStringLiteral("Q"), quant},
                     {QStringLiteral("PR"), QString::fromLatin1(price)}, {QStringLiteral("S"), QString::fromLatin1(discount)},
                     {QStringLiteral("A"), azione}},
                    -1);
    }
    QStringList totvoc()
    {
        QStringList rows;
        auto cur = CreateCursorConn(conn(), QStringLiteral("SELECT DATA, CODVOCE, TRATTAMENTO, TOTALE FROM TOTVOC ORDER BY DATA, CODVOCE, TRATTAMENTO"));
        for (; !cur->eof(); cur->next())
            rows << QStringLiteral("%1 %2 [%3] %4").arg(ToQDate(cur->field(0).toDateTime()).toString(QStringLiteral("dd/MM")))
                        .arg(cur->field(1).toInt()).arg(cur->field(2).toString()).arg(cur->field(3).toString());
        return rows;
    }
};

TEST_F(TotVocTest, RestaurantAndChargeTotalsOfThePeriod)
{
    const TDateTime d1 = EncodeDate(2024, 5, 1), d2 = EncodeDate(2024, 5, 2), after = EncodeDate(2024, 5, 3);
    line(d1, 100, 2, "10.00", "1.50");
    line(d1, 100, 1, "5.00", "0", "F");
    line(d1, 100, 1, "7.00", "0", "P");       // pro-forma: not counted unless asked
    line(d1, 100, 1, "9.00", "0", "R", 1);    // not posted to the totals
    line(d1, 900, 1, "-3.00", "0");           // discount dish
    line(d1, 901, 1, "2.00", "0");            // separate-bill share
    line(d1, 902, 1, "0.10", "0");            // rounding line
    line(after, 100, 1, "50.00", "0");        // outside the period
    exec(QStringLiteral("INSERT INTO STOADDEB (CODICE, DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES (1, '2024-05-01', '10:00', 10, 4.00, '')"));
    exec(QStringLiteral("INSERT INTO STOADDEB (CODICE, DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES (2, '2024-05-01', '10:00', 10, 6.00, 'MP')"));
    exec(QStringLiteral("INSERT INTO STOADDEB (CODICE, DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES (3, '2024-05-02', '10:00', 11, 8.00, 'BB')"));
    // An old total of the period without movements any more keeps its value; an existing
    // one with movements is replaced.
    exec(QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, TRATTAMENTO) VALUES ('2024-05-02', 12, 99.00, '')"));
    exec(QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, TRATTAMENTO) VALUES ('2024-05-01', 10, 1.00, '')"));

    TClosingTotalsSettings s;
    s.codSconto = 900;
    s.vo_ArtQuota_CSepAuto = 901;
    s.codArrotondamento = 902;
    TClosingTotals::AggiornaTotVocRistorante(conn(), d1, d2, s);
    EXPECT_EQ(totvoc(), (QStringList{QStringLiteral("01/05 10 [] 27.5"),   // 20 - 1.5 + 5 + 4 (charge, empty board)
                                     QStringLiteral("01/05 10 [MP] 6"),
                                     QStringLiteral("02/05 11 [BB] 8"),
                                     QStringLiteral("02/05 12 [] 99")}));

    s.contabilizzaProforme = true;
    TClosingTotals::AggiornaTotVocRistorante(conn(), d1, d2, s);
    EXPECT_EQ(totvoc().first(), QStringLiteral("01/05 10 [] 34.5"));
}

// While the triggers are on, every charge-history row adds to the totals of its day, heading
// and board; a row without a board counts with the rows of the empty board.
TEST_F(TotVocTest, ChargeHistoryRowsAddToTheItemTotalsWhileTheTriggerIsOn)
{
    exec(QStringLiteral("ALTER TRIGGER STOADDEB_INS_TOTVOC ACTIVE"));
    exec(QStringLiteral("INSERT INTO TOTVOC (DATA, CODVOCE, TOTALE, TRATTAMENTO) VALUES ('2024-05-01', 10, 1.00, '')"));
    exec(QStringLiteral("INSERT INTO STOADDEB (DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES ('2024-05-01', '10:00', 10, 4.00, '')"));
    exec(QStringLiteral("INSERT INTO STOADDEB (DATA, ORA, CODVOCE, IMPORTO) VALUES ('2024-05-01', '11:00', 10, 2.50)"));
    exec(QStringLiteral("INSERT INTO STOADDEB (DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES ('2024-05-01', '10:00', 10, 6.00, 'MP')"));
    exec(QStringLiteral("INSERT INTO STOADDEB (DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES ('2024-05-01', '12:00', 10, -1.00, 'MP')"));
    exec(QStringLiteral("INSERT INTO STOADDEB (DATA, ORA, CODVOCE, IMPORTO, TRATTAMENTO) VALUES ('2024-05-02', '10:00', 10, 8.00, '')"));
    EXPECT_EQ(totvoc(), (QStringList{QStringLiteral("01/05 10 [] 7.5"), QStringLiteral("01/05 10 [MP] 5"),
                                     QStringLiteral("02/05 10 [] 8")}));
    // A new charge reaches the totals through its history row.
    exec(QStringLiteral("INSERT INTO ADDEBITI (DATA, ORA, CODVOCE, IMPORTO, TRATT) VALUES ('2024-05-02', '09:00', 10, 3.00, '')"));
    EXPECT_EQ(totvoc().last(), QStringLiteral("02/05 10 [] 11"));
}

TEST_F(ClosingTotalsTest, DisattivaTriggerRefusesWhileOthersAreAttached)
{
    auto other = newConnection();
    try {
        TClosingTotals::DisattivaTrigger(conn(), nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Verificare che nessuno sia connesso al database esternamente."));
    }
    EXPECT_TRUE(conn().isConnected()) << "the company connection is connected again";
}

TEST_F(ClosingTotalsTest, DisattivaTriggerSwitchesTheTriggersOff)
{
    TParametriAzienda& store = makeStore();
    ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) VALUES ('AZIENDA', 'HR_Dummy', 'x')"), -1);
    TClosingTotals::DisattivaTrigger(conn(), &store);
    EXPECT_TRUE(conn().isConnected());
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("RDB$TRIGGERS"),
                           QStringLiteral("RDB$TRIGGER_NAME IN ('STMOVTAV_MANAGE_CONTAB', 'STOADDEB_INS_TOTVOC') AND RDB$TRIGGER_INACTIVE = 1")),
              2);
    EXPECT_EQ(store.GetStringParam(QStringLiteral("HR_TriggerProdDisabilitati"), QString()), QStringLiteral("si"));
}

} // namespace
