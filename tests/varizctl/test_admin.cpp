// The database administration commands: series-next, locks-list, locks-remove, users-list,
// userlog and sql.
#include "ctlfixture.h"
#include "common/db/transaction.h"
#include <QThread>

namespace variz::test {
namespace {

using AdminCtl = CtlFixture;

TEST_F(AdminCtl, SeriesNextIsAPreviewThatNeverConsumesANumber)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    const QString rowSql = QStringLiteral(
        "SELECT PROSSIMONUMERO || '|' || COALESCE(ULTIMADATA, '') || '|' || COALESCE(LOCKEDBY, '') || '|' || BLOCCATO "
        "|| '|' || COALESCE(LAST_UPDATE, '') FROM SEZIONALI WHERE ID = 7");
    open(db)->executeImmediate(QStringLiteral(
        "INSERT INTO SEZIONALI (ID, CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, ULTIMADATA, SUFFISSO) "
        "VALUES (7, 'FT', 'Fatture', 'F', 42, DATE '2024-03-01', 'A')"));
    const QString before = value(db, rowSql).toString();

    for (int i = 0; i < 2; ++i) {
        const CtlRun r = ctl({QStringLiteral("series-next"), QStringLiteral("FT"), QStringLiteral("--db"), db});
        ASSERT_EQ(r.code, 0) << r;
        EXPECT_EQ(r.out, QStringLiteral("7\t42\tA\n"));
    }
    EXPECT_EQ(ctl({QStringLiteral("series-next"), QStringLiteral("7"), QStringLiteral("--db"), db}).out,
              QStringLiteral("7\t42\tA\n"));
    EXPECT_EQ(value(db, rowSql).toString(), before);
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM LOCKS")).toInt(), 0);

    // An unknown series is named; the others are still shown.
    CtlRun r = ctl({QStringLiteral("series-next"), QStringLiteral("ZZ"), QStringLiteral("FT"), QStringLiteral("99"),
                    QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_EQ(r.out, QStringLiteral("7\t42\tA\n"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Sezionale ZZ inesistente"))) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("Sezionale 99 inesistente"))) << r;
    // No series, or an option without its value, is bad usage.
    for (const QStringList& bad : {QStringList{QStringLiteral("--db"), db},
                                   QStringList{QStringLiteral("FT"), QStringLiteral("--db"), db,
                                               QStringLiteral("--db-user")},
                                   QStringList{QStringLiteral("FT"), QStringLiteral("--db"), db,
                                               QStringLiteral("--sconosciuta")}}) {
        r = ctl(QStringList{QStringLiteral("series-next")} + bad);
        EXPECT_EQ(r.code, 2) << bad.join(u' ').toStdString() << "\n" << r;
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(AdminCtl, LocksAreListedWithTheirSessionAndOnlyDeadOnesAreFreed)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    auto holder = open(db); // a live session, as a running program would have
    const QString alive = QString::number(holder->attachmentId());
    holder->executeImmediate(QStringLiteral(
        "INSERT INTO LOCKS (TIPO, RIF1, RIF2, POSTAZIONE, TS_INSERT, ID_SESSIONE) VALUES "
        "(1, 10, 0, 'CASSA', TIMESTAMP '2024-03-10 08:05:06', %1)").arg(alive));
    holder->executeImmediate(QStringLiteral(
        "INSERT INTO LOCKS (TIPO, RIF1, RIF2, POSTAZIONE, TS_INSERT, ID_SESSIONE) VALUES "
        "(1, 11, 0, 'CASSA', NULL, 2000000000)"));
    holder->executeImmediate(QStringLiteral(
        "INSERT INTO LOCKS (TIPO, RIF1, RIF2, POSTAZIONE) VALUES (2, 5, 3, 'VECCHIA')"));

    CtlRun r = ctl({QStringLiteral("locks-list"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("1/10/0\tCASSA\t10/03/2024 08:05:06\t%1\tattiva\n"
                                    "1/11/0\tCASSA\t\t2000000000\tterminata\n"
                                    "2/5/3\tVECCHIA\t\t\tsenza-sessione\n")
                         .arg(alive));

    r = ctl({QStringLiteral("locks-remove"), QStringLiteral("2/5/3"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("1\n"));
    r = ctl({QStringLiteral("locks-remove"), QStringLiteral("2/5/3"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(r.err.isEmpty());

    r = ctl({QStringLiteral("locks-remove"), QStringLiteral("--all-dead"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("1\n"));
    EXPECT_EQ(value(db, QStringLiteral("SELECT LIST(RIF1) FROM LOCKS")).toString(), QStringLiteral("10"));

    for (const QStringList& bad : {QStringList{QStringLiteral("locks-remove")},
                                   QStringList{QStringLiteral("locks-remove"), QStringLiteral("1/10")},
                                   QStringList{QStringLiteral("locks-remove"), QStringLiteral("a/b/c")},
                                   QStringList{QStringLiteral("locks-remove"), QStringLiteral("1/10/0"),
                                               QStringLiteral("--all-dead")},
                                   QStringList{QStringLiteral("locks-list"), QStringLiteral("avanzo")}}) {
        r = ctl(bad + QStringList{QStringLiteral("--db"), db});
        EXPECT_EQ(r.code, 2) << bad.join(u' ').toStdString() << "\n" << r;
    }
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM LOCKS")).toInt(), 1);
}

TEST_F(AdminCtl, UsersListNeverShowsPasswords)
{
    const QString db = copyOf(DatabaseKind::Cfg);
    open(db)->executeImmediate(QStringLiteral("UPDATE UTENTI SET PASSWD = 'Segreto-Utente-7'"));
    const QString stored = value(db, QStringLiteral("SELECT MAX(PASSWD) FROM UTENTI")).toString();
    const CtlRun r = ctl({QStringLiteral("users-list"), QStringLiteral("--db"), db});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("ADMIN\tAmministratore\t"))) << r;
    EXPECT_FALSE(r.out.contains(QStringLiteral("Segreto-Utente-7")) || r.out.contains(stored)) << r;
    EXPECT_EQ(ctl({QStringLiteral("users-list"), QStringLiteral("--db"), db, QStringLiteral("avanzo")}).code, 2);
}

TEST_F(AdminCtl, UserlogFiltersAndKeepsEachRowOnOneLine)
{
    const QString db = copyOf(DatabaseKind::Cfg);
    {
        auto c = open(db);
        c->executeImmediate(QStringLiteral("DELETE FROM TBLOG"));
        c->executeImmediate(QStringLiteral(
            "INSERT INTO TBLOG (AZIENDA, UTENTE, DESCRIZIONE, TIPO, DATAORA, CODICEPRENOTAZ) VALUES "
            "('AZIENDA', 'mario', 'Accesso', 0, TIMESTAMP '2024-03-10 08:00:00', NULL)"));
        c->executeImmediate(QStringLiteral(
            "INSERT INTO TBLOG (AZIENDA, UTENTE, DESCRIZIONE, TIPO, DATAORA, CODICEPRENOTAZ) VALUES "
            "('AZIENDA', 'MARIO', 'prima' || ASCII_CHAR(9) || 'dopo' || ASCII_CHAR(10) || 'fine\\x', 1, "
            "TIMESTAMP '2024-03-10 23:59:30', 123)"));
        c->executeImmediate(QStringLiteral(
            "INSERT INTO TBLOG (AZIENDA, UTENTE, DESCRIZIONE, TIPO, DATAORA, CODICEPRENOTAZ) VALUES "
            "('ALTRA', 'luigi', 'Altro', 0, TIMESTAMP '2024-03-11 00:00:01', NULL)"));
    }
    const QString header = QStringLiteral("DATAORA\tAZIENDA\tTIPO\tUTENTE\tDESCRIZIONE\tCODICEPRENOTAZ\n");
    const QString first = QStringLiteral("10/03/2024 08:00:00.000\tAZIENDA\tUtenti\tmario\tAccesso\t\n");
    const QString second =
        QStringLiteral("10/03/2024 23:59:30.000\tAZIENDA\tCentralino\tMARIO\tprima\\tdopo\\nfine\\\\x\t123\n");
    const QString third = QStringLiteral("11/03/2024 00:00:01.000\tALTRA\tUtenti\tluigi\tAltro\t\n");
    const struct
    {
        QStringList args;
        QString out;
    } cases[] = {
        {{}, header + first + second + third},
        {{QStringLiteral("--company"), QStringLiteral("AZIENDA"), QStringLiteral("--user"), QStringLiteral("Mario")},
         header + first + second},
        {{QStringLiteral("--kind"), QStringLiteral("1")}, header + second},
        // A date alone in --to takes the whole day.
        {{QStringLiteral("--from"), QStringLiteral("10/03/2024 12:00"), QStringLiteral("--to"),
          QStringLiteral("2024-03-10")},
         header + second},
        {{QStringLiteral("--from"), QStringLiteral("2024-03-11")}, header + third},
    };
    for (const auto& c : cases) {
        const CtlRun r = ctl(QStringList{QStringLiteral("userlog"), QStringLiteral("--db"), db} + c.args);
        EXPECT_EQ(r.code, 0) << r;
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
    }
    for (const QStringList& bad : {QStringList{QStringLiteral("--kind"), QStringLiteral("x")},
                                   QStringList{QStringLiteral("--from"), QStringLiteral("31/02/2024")},
                                   QStringList{QStringLiteral("--to"), QStringLiteral("ieri")},
                                   QStringList{QStringLiteral("avanzo")}}) {
        const CtlRun r = ctl(QStringList{QStringLiteral("userlog"), QStringLiteral("--db"), db} + bad);
        EXPECT_EQ(r.code, 2) << bad.join(u' ').toStdString() << "\n" << r;
    }
}

TEST_F(AdminCtl, SqlPrintsRowsRunsStatementsAndRetriesAHeldRow)
{
    const QString db = copyOf(DatabaseKind::Cfg);
    const QStringList sql{QStringLiteral("sql"), QStringLiteral("--db"), db};
    CtlRun r = ctl(sql + QStringList{QStringLiteral(
                             "INSERT INTO POSTAZIONI (HOST) VALUES ('CASSA' || ASCII_CHAR(9) || 'DUE')")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.isEmpty());
    // A statement that returns a row prints it.
    r = ctl(sql + QStringList{QStringLiteral("INSERT INTO PROFILI (DESCRIZIONE) VALUES ('Cassieri') RETURNING ID, DESCRIZIONE")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("ID\tDESCRIZIONE\n%1\tCassieri\n")
                         .arg(value(db, QStringLiteral("SELECT ID FROM PROFILI WHERE DESCRIZIONE = 'Cassieri'")).toInt()));
    r = ctl(sql + QStringList{QStringLiteral("SELECT HOST, CAST(NULL AS INTEGER) AS VUOTO, 'è' AS E FROM POSTAZIONI "
                                             "ORDER BY HOST")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_EQ(r.out, QStringLiteral("HOST\tVUOTO\tE\nCASSA\\tDUE\t\tè\n%1\t\tè\n").arg(workstation()));

    // A row held by another session: no retry fails at once, retries outlast a short hold.
    auto holder = open(db);
    Transaction hold(*holder);
    hold.start();
    holder->executeImmediate(QStringLiteral("UPDATE AZIENDE SET RAGSOC = 'Tenuta' WHERE NOME = 'AZIENDA'"), &hold);
    const QString update = QStringLiteral("UPDATE AZIENDE SET RAGSOC = 'Nuova' WHERE NOME = 'AZIENDA'");
    r = ctl(sql + QStringList{update});
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_FALSE(r.err.isEmpty());
    r = ctl(sql + QStringList{QStringLiteral("--retries"), QStringLiteral("3"), update});
    EXPECT_EQ(r.code, 1) << r;
    QProcess patient;
    start(patient, sql + QStringList{QStringLiteral("--retries"), QStringLiteral("500"), update});
    ASSERT_TRUE(patient.waitForStarted());
    QThread::msleep(1500);
    hold.commit();
    ASSERT_TRUE(patient.waitForFinished(60000));
    EXPECT_EQ(patient.exitCode(), 0) << patient.readAllStandardError().toStdString();
    EXPECT_EQ(value(db, QStringLiteral("SELECT RAGSOC FROM AZIENDE WHERE NOME = 'AZIENDA'")).toString(),
              QStringLiteral("Nuova"));

    const struct
    {
        QStringList args;
        int code;
    } cases[] = {
        {{}, 2},
        {{QStringLiteral("--retries"), QStringLiteral("molti"), update}, 2},
        {{QStringLiteral("SELECT 1 FROM RDB$DATABASE"), QStringLiteral("avanzo")}, 2},
        {{QStringLiteral("SELEC 1")}, 1},
        {{QStringLiteral("SELECT * FROM TABELLA_INESISTENTE")}, 1},
    };
    for (const auto& c : cases) {
        r = ctl(sql + c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString() << "\n" << r;
        EXPECT_FALSE(r.err.isEmpty());
    }
}

} // namespace
} // namespace variz::test
