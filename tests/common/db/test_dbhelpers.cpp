#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/query.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "test_dbhelpers_fixture.h"
#include <QDateTime>
#include <cmath>
#include <future>
#include <thread>

namespace variz::test {
namespace {

using Helpers = DbHelpersFixture;

TEST_F(Helpers, SQLValueTellsNoRowFromNull)
{
    struct Case
    {
        const char* sql;
        Variant value;
        Variant defKeepNull;   // SQLValueDef with the flag clear
        Variant defNullAsDef;  // SQLValueDef with the flag set
    };
    const Variant def(QStringLiteral("predefinito"));
    const Case cases[] = {
        {"SELECT NOME FROM VALORI WHERE ID = 99", Variant(), def, def},
        {"SELECT NOME FROM VALORI WHERE ID = 2", Variant::null(), Variant::null(), def},
        {"SELECT NOME FROM VALORI WHERE ID = 1", Variant(QStringLiteral("Caffè €")),
         Variant(QStringLiteral("Caffè €")), Variant(QStringLiteral("Caffè €"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const Variant v = SQLValue(sql);
        EXPECT_EQ(v.type(), c.value.type());
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(SQLValueDef(sql, def, false), c.defKeepNull);
        EXPECT_EQ(SQLValueDef(sql, def, true), c.defNullAsDef);
    }
}

TEST_F(Helpers, SQLValueByFieldNameAndBoundParameters)
{
    EXPECT_EQ(SQLValue(QStringLiteral("SELECT ID, IMPORTO FROM VALORI WHERE ID = 3"),
                       QStringLiteral("importo"))
                  .toCurrency(),
              Currency::fromRaw(22500));
    const QString byName = QStringLiteral("SELECT ID, NOME FROM VALORI WHERE NOME = :NOME");
    EXPECT_EQ(SQLValueConn(conn(), byName, {{QStringLiteral("NOME"), Variant(QStringLiteral("Tè"))}},
                           QStringLiteral("ID"))
                  .toInt(),
              3);
    // An outside value stays a value: it never becomes SQL.
    EXPECT_TRUE(SQLValueConn(conn(), byName,
                             {{QStringLiteral("NOME"), Variant(QStringLiteral("x' OR '1' = '1"))}})
                    .isUnassigned());
    EXPECT_THROW(SQLValueConn(conn(), byName, {{QStringLiteral("ALTRO"), Variant(1)}}), EDatabaseError);
    EXPECT_THROW(SQLValue(QStringLiteral("SELECT ID FROM VALORI WHERE ID = 1"), QStringLiteral("NOPE")),
                 EDatabaseError);
    EXPECT_THROW(SQLValue(QStringLiteral("SELECT NIENTE FROM VALORI")), EDatabaseError);
}

TEST_F(Helpers, ExecSQLBindsParametersAndUsesTheTransaction)
{
    const QString insert = QStringLiteral("INSERT INTO VALORI (ID, NOME, IMPORTO) VALUES (:ID, :NOME, :IMPORTO)");
    ExecSQLConn(conn(), insert,
                {{QStringLiteral("ID"), Variant(10)},
                 {QStringLiteral("NOME"), Variant(QStringLiteral("O'Brien €"))},
                 {QStringLiteral("IMPORTO"), Variant(Currency::fromRaw(123456))}},
                0);
    EXPECT_EQ(SQLValue(QStringLiteral("SELECT NOME FROM VALORI WHERE ID = 10")).toString(),
              QStringLiteral("O'Brien €"));
    EXPECT_EQ(SQLValue(QStringLiteral("SELECT IMPORTO FROM VALORI WHERE ID = 10")).toCurrency(),
              Currency::fromRaw(123456));

    Transaction tr(conn());
    tr.start();
    ExecSQLTrans(conn(), QStringLiteral("DELETE FROM VALORI WHERE ID = :ID"), {{QStringLiteral("ID"), Variant(10)}},
                 &tr, 1);
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("VALORI"), QStringLiteral("ID = 10")), 1)
        << "the delete is not committed yet";
    tr.rollback();
    EXPECT_EQ(SQLCount(QStringLiteral("VALORI"), QStringLiteral("ID = 10")), 1);

    ExecSQL(QStringLiteral("DELETE FROM VALORI WHERE ID = 10"), 0);
    EXPECT_FALSE(SQLExists(QStringLiteral("VALORI"), QStringLiteral("ID = 10")));
}

TEST_F(Helpers, SQLCountBuildsItsLinesAndReadsTheFirstRow)
{
    EXPECT_EQ(SQLCountLines(QStringLiteral("VALORI")),
              (QStringList{QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM VALORI")}));
    EXPECT_EQ(SQLCountLines(QStringLiteral("VALORI"), QStringLiteral("ID > 1"), QStringLiteral("STATO"),
                            QStringLiteral("COUNT(*) > 1")),
              (QStringList{QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM VALORI"),
                           QStringLiteral("WHERE ID > 1"), QStringLiteral("GROUP BY STATO"),
                           QStringLiteral("HAVING COUNT(*) > 1")}));
    EXPECT_EQ(SQLCountLines(QStringLiteral("VALORI"), {}, QStringLiteral("STATO")),
              (QStringList{QStringLiteral("SELECT COUNT(*)"), QStringLiteral("FROM VALORI"),
                           QStringLiteral("GROUP BY STATO")}));

    struct Case
    {
        const char *where, *groupBy, *having;
        int count;
    };
    const Case cases[] = {
        {"", "", "", 3},
        {"ID > 1", "", "", 2},
        {"ID > 99", "", "", 0},
        {"", "STATO", "COUNT(*) > 1", 2},  // the group 'b'
        {"ID > 99", "STATO", "", 0},       // no group at all: no row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + "|" + c.groupBy + "|" + c.having);
        const int n = SQLCount(QStringLiteral("VALORI"), QString::fromUtf8(c.where),
                               QString::fromUtf8(c.groupBy), QString::fromUtf8(c.having));
        EXPECT_EQ(n, c.count);
        EXPECT_EQ(SQLExistsConn(conn(), QStringLiteral("VALORI"), QString::fromUtf8(c.where),
                                QString::fromUtf8(c.groupBy), QString::fromUtf8(c.having)),
                  c.count > 0);
    }
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("VALORI"), QStringLiteral("STATO = :S"), {}, {},
                           {{QStringLiteral("S"), Variant(QStringLiteral("b"))}}),
              2);
    EXPECT_THROW(SQLCount(QStringLiteral("NONESISTE")), EDatabaseError);
}

TEST_F(Helpers, CreateCursorWithoutSqlIsUnpreparedAndClosed)
{
    Transaction tr(conn());
    auto cursor = CreateCursor(QString(), true, true, false, &tr);
    ASSERT_TRUE(cursor);
    EXPECT_FALSE(cursor->isPrepared());
    EXPECT_FALSE(cursor->isOpen());
    EXPECT_EQ(&cursor->connection(), &conn());
    EXPECT_EQ(cursor->transaction(), &tr);
    EXPECT_TRUE(cursor->live());
    EXPECT_FALSE(cursor->fetchFirst());
    EXPECT_TRUE(cursor->sqlLines().isEmpty());

    auto dsql = CreateDSQL(QString());
    EXPECT_FALSE(dsql->isPrepared());
    EXPECT_EQ(dsql->transaction(), nullptr);
}

TEST_F(Helpers, CreateHelpersHandOverReadyObjects)
{
    auto cursor = CreateCursorConn(conn(), QStringLiteral("SELECT ID FROM VALORI ORDER BY ID"));
    ASSERT_TRUE(cursor->isOpen());
    EXPECT_EQ(cursor->field(0).toInt(), 1) << "first row fetched at open";

    auto closed = CreateCursor(QStringLiteral("SELECT ID FROM VALORI"), false);
    EXPECT_TRUE(closed->isPrepared());
    EXPECT_FALSE(closed->isOpen());

    auto query = CreateQuery(QStringLiteral("SELECT ID FROM VALORI ORDER BY ID"));
    EXPECT_TRUE(query->isOpen());
    EXPECT_EQ(query->recordCount(), 3);
    EXPECT_FALSE(query->live());

    auto dsql = CreateDSQLConn(conn(), QStringLiteral("UPDATE VALORI SET STATO = 'z' WHERE ID = :ID"));
    EXPECT_TRUE(dsql->isPrepared());
    dsql->setParam(QStringLiteral("ID"), Variant(1));
    dsql->execute();
    EXPECT_EQ(dsql->rowsAffected(), 1);

    EXPECT_THROW(CreateCursor(QStringLiteral("SELECT NIENTE FROM VALORI")), EDatabaseError);
    EXPECT_THROW(CreateQuery(QStringLiteral("SELEC ID")), EDatabaseError);
    EXPECT_THROW(CreateDSQL(QStringLiteral("UPDATE NONESISTE SET A = 1")), EDatabaseError);
}

TEST_F(Helpers, ShortFormsNeedTheCompanyConnection)
{
    SetDbAzienda(nullptr);
    try {
        SQLValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Connessione al database dell'azienda non disponibile"));
    }
    EXPECT_THROW(ExecSQL(QStringLiteral("DELETE FROM VALORI"), 0), Exception);
    EXPECT_THROW(SQLCount(QStringLiteral("VALORI")), Exception);
    EXPECT_THROW(CreateQuery(QStringLiteral("SELECT ID FROM VALORI")), Exception);
    EXPECT_EQ(FirebirdServerVersion(), QStringLiteral("Firebird/Interbase 1.x"));
    SetDbAzienda(&conn());
    EXPECT_EQ(SQLCount(QStringLiteral("VALORI")), 3) << "nothing was deleted";
}

TEST_F(Helpers, EveryThreadReachesTheCompanyDatabaseThroughAConnectionOfItsOwn)
{
    EXPECT_EQ(&dbAzienda(), &conn()) << "the registering thread uses the registered connection";
    auto attached = [&](int64_t id) {
        return SQLCountConn(conn(), QStringLiteral("MON$ATTACHMENTS"),
                            QStringLiteral("MON$ATTACHMENT_ID = %1").arg(id));
    };

    // A thread asks, then waits while the company changes, then asks again.
    const QString altra = tempDir() + QStringLiteral("/altra.fdb");
    createDatabaseFile(altra);
    Connection other(altra);
    other.connect();
    std::promise<void> asked, switched, again, released, done;
    int64_t first = 0, second = 0;
    QString nome, secondDb;
    bool sameTwice = false;
    std::thread t([&] {
        Connection* c = &dbAzienda();
        first = c->attachmentId();
        nome = SQLValue(QStringLiteral("SELECT NOME FROM VALORI WHERE ID = 1")).toString();
        sameTwice = &dbAzienda() == c;
        asked.set_value();
        switched.get_future().wait();
        second = dbAzienda().attachmentId();
        secondDb = dbAzienda().database();
        again.set_value();
        released.get_future().wait();
        ReleaseThreadDbAzienda();
        done.set_value();
    });
    asked.get_future().wait();
    EXPECT_NE(first, 0);
    EXPECT_NE(first, conn().attachmentId());
    EXPECT_EQ(nome, QStringLiteral("Caffè €"));
    EXPECT_TRUE(sameTwice) << "one connection per thread, not per call";
    EXPECT_EQ(attached(first), 1);

    SetDbAzienda(&other);
    switched.set_value();
    again.get_future().wait();
    EXPECT_EQ(secondDb, altra) << "the thread follows the company registered now";
    EXPECT_EQ(attached(first), 0) << "its connection to the former company is closed";
    released.set_value();
    done.get_future().wait();
    EXPECT_EQ(SQLCountConn(other, QStringLiteral("MON$ATTACHMENTS"),
                           QStringLiteral("MON$ATTACHMENT_ID = %1").arg(second)),
              0);
    t.join();
    SetDbAzienda(&conn());

    // A thread that just ends closes its connection too.
    int64_t third = 0;
    std::thread([&] { third = dbAzienda().attachmentId(); }).join();
    EXPECT_NE(third, 0);
    EXPECT_EQ(attached(third), 0);
}

TEST_F(Helpers, ServerNowIsTheServersClock)
{
    const TDateTime server = ServerNow();
    const TDateTime machine = ToDateTime(QDateTime::currentDateTime());
    EXPECT_LT(std::fabs(server - machine) * 86400.0, 60.0);
}

} // namespace
} // namespace variz::test
