#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/query.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "test_dbhelpers_fixture.h"

namespace variz::test {
namespace {

class QueryTest : public DbHelpersFixture
{
protected:
    std::unique_ptr<Query> openValori(bool live = true, Transaction* tr = nullptr)
    {
        return CreateQueryConn(conn(), QStringLiteral("SELECT ID, NOME, IMPORTO, STATO FROM VALORI ORDER BY ID"),
                               true, live, true, tr);
    }

    Variant stored(int id, const char* column)
    {
        return SQLValueConn(conn(),
                            QStringLiteral("SELECT %1 FROM VALORI WHERE ID = :ID").arg(QLatin1String(column)),
                            {{QStringLiteral("ID"), Variant(id)}});
    }
};

TEST_F(QueryTest, ScrollsBothWays)
{
    auto q = openValori(false);
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_TRUE(q->bof());
    EXPECT_FALSE(q->eof());
    EXPECT_EQ(q->recNo(), 1);
    EXPECT_EQ(q->value(QStringLiteral("id")).toInt(), 1);

    q->next();
    q->next();
    EXPECT_EQ(q->value(0).toInt(), 3);
    EXPECT_FALSE(q->eof());
    q->next();
    EXPECT_TRUE(q->eof()) << "next on the last row sets eof and stays";
    EXPECT_EQ(q->value(0).toInt(), 3);

    q->prior();
    EXPECT_FALSE(q->eof());
    EXPECT_EQ(q->recNo(), 2);
    q->first();
    EXPECT_TRUE(q->bof());
    q->prior();
    EXPECT_TRUE(q->bof());
    EXPECT_EQ(q->recNo(), 1);

    q->last();
    EXPECT_TRUE(q->eof());
    EXPECT_EQ(q->value(0).toInt(), 3);
    q->moveTo(2);
    EXPECT_EQ(q->value(QStringLiteral("NOME")), Variant::null());
    EXPECT_THROW(q->moveTo(4), EDatabaseError);
    EXPECT_THROW(q->value(QStringLiteral("NIENTE")), EDatabaseError);
    EXPECT_EQ(q->fieldIndex(QStringLiteral("stato")), 3);

    // The transaction is free: the rows stay readable after others change the table.
    ExecSQL(QStringLiteral("DELETE FROM VALORI"), 0);
    q->first();
    EXPECT_EQ(q->value(QStringLiteral("NOME")).toString(), QStringLiteral("Caffè €"));

    auto empty = CreateQuery(QStringLiteral("SELECT ID FROM VALORI"));
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
    EXPECT_EQ(empty->recNo(), 0);
    EXPECT_THROW(empty->value(0), EDatabaseError);
}

TEST_F(QueryTest, EditsRowsWithOldAndNewValues)
{
    auto q = openValori();
    q->moveTo(3);
    q->edit();
    q->setValue(QStringLiteral("NOME"), QStringLiteral("Tè verde"));
    q->setValue(QStringLiteral("IMPORTO"), Currency::fromRaw(31000));
    EXPECT_EQ(q->state(), Query::State::Edit);
    EXPECT_EQ(q->oldValue(QStringLiteral("NOME")).toString(), QStringLiteral("Tè"));
    EXPECT_EQ(q->value(QStringLiteral("NOME")).toString(), QStringLiteral("Tè verde"));
    EXPECT_EQ(stored(3, "NOME").toString(), QStringLiteral("Tè")) << "nothing written before post";
    q->post();
    EXPECT_EQ(q->state(), Query::State::Browse);
    EXPECT_EQ(stored(3, "NOME").toString(), QStringLiteral("Tè verde"));
    EXPECT_EQ(stored(3, "IMPORTO").toCurrency(), Currency::fromRaw(31000));
    EXPECT_EQ(q->oldValue(QStringLiteral("NOME")).toString(), QStringLiteral("Tè verde"));

    // Cancel drops the edit.
    q->edit();
    q->setValue(QStringLiteral("NOME"), QStringLiteral("scartato"));
    q->cancel();
    EXPECT_EQ(q->value(QStringLiteral("NOME")).toString(), QStringLiteral("Tè verde"));
    EXPECT_EQ(stored(3, "NOME").toString(), QStringLiteral("Tè verde"));

    // Moving away posts a pending edit.
    q->edit();
    q->setValue(QStringLiteral("NOME"), Variant::null());
    q->first();
    EXPECT_TRUE(stored(3, "NOME").isNull());

    // The key can change: the row is found by its old key.
    q->moveTo(2);
    q->edit();
    q->setValue(QStringLiteral("ID"), 20);
    q->post();
    EXPECT_TRUE(stored(2, "ID").isUnassigned());
    EXPECT_EQ(stored(20, "STATO").toString(), QStringLiteral("b"));
}

TEST_F(QueryTest, InsertsAndDeletesRows)
{
    auto q = openValori();
    q->append();
    q->setValue(QStringLiteral("ID"), 7);
    q->setValue(QStringLiteral("NOME"), QStringLiteral("Nuovo"));
    EXPECT_TRUE(q->oldValue(QStringLiteral("NOME")).isNull());
    q->post();
    EXPECT_EQ(q->recordCount(), 4);
    EXPECT_EQ(q->recNo(), 4);
    // The column's default comes back from the database.
    EXPECT_EQ(q->value(QStringLiteral("STATO")).toString(), QStringLiteral("nuovo"));
    EXPECT_EQ(stored(7, "NOME").toString(), QStringLiteral("Nuovo"));

    q->moveTo(2);
    q->insert();
    q->setValue(QStringLiteral("ID"), 8);
    q->post();
    EXPECT_EQ(q->recNo(), 2);
    EXPECT_EQ(q->value(0).toInt(), 8);
    EXPECT_EQ(q->recordCount(), 5);

    q->deleteRow();
    EXPECT_TRUE(stored(8, "ID").isUnassigned());
    EXPECT_EQ(q->recordCount(), 4);
    EXPECT_EQ(q->value(0).toInt(), 2) << "the next row becomes current";

    // A failing insert keeps the row in insert state and writes nothing.
    q->append();
    q->setValue(QStringLiteral("ID"), 1);
    EXPECT_THROW(q->post(), EDatabaseError);
    EXPECT_EQ(q->state(), Query::State::Insert);
    q->cancel();
    EXPECT_EQ(q->recordCount(), 4);
}

TEST_F(QueryTest, EditsRunInTheQuerysTransaction)
{
    Transaction tr(conn());
    tr.start();
    auto q = openValori(true, &tr);
    q->edit();
    q->setValue(QStringLiteral("NOME"), QStringLiteral("provvisorio"));
    q->post();
    q->last();
    q->deleteRow();
    tr.rollback();
    EXPECT_EQ(stored(1, "NOME").toString(), QStringLiteral("Caffè €"));
    EXPECT_EQ(SQLCount(QStringLiteral("VALORI")), 3);
}

TEST_F(QueryTest, PostFailsWhenTheRowIsGone)
{
    auto q = openValori();
    q->edit();
    q->setValue(QStringLiteral("NOME"), QStringLiteral("x"));
    ExecSQL(QStringLiteral("DELETE FROM VALORI WHERE ID = 1"), 0);
    EXPECT_THROW(q->post(), EDatabaseError);
    EXPECT_EQ(q->state(), Query::State::Edit);
    q->cancel();
    EXPECT_THROW(q->deleteRow(), EDatabaseError);
    EXPECT_EQ(q->recordCount(), 3);
}

TEST_F(QueryTest, RefusesEditingItCannotDo)
{
    struct Case
    {
        const char* sql;
        bool live;
        const char* message;
    };
    const Case cases[] = {
        {"SELECT ID, NOME FROM VALORI", false, "La query è in sola lettura: modifica non consentita"},
        {"SELECT A, B FROM SENZACHIAVE", true,
         "La tabella SENZACHIAVE non ha una chiave primaria: modifica non consentita"},
        {"SELECT V.ID, V.NOME, C.DESCR FROM VALORI V JOIN CATEGORIE C ON C.ID = V.ID", true,
         "La query non si basa su una sola tabella: modifica non consentita"},
        {"SELECT NOME FROM VALORI", true,
         "La colonna chiave ID della tabella VALORI non è nella query: modifica non consentita"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        auto q = CreateQuery(QString::fromUtf8(c.sql), true, c.live);
        for (int op = 0; op < 2; ++op) {
            try {
                op == 0 ? q->edit() : q->deleteRow();
                FAIL() << "editing was allowed";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            }
        }
        EXPECT_THROW(q->setValue(0, Variant(1)), EDatabaseError);
        EXPECT_EQ(q->state(), Query::State::Browse);
    }
    EXPECT_EQ(SQLCount(QStringLiteral("VALORI")), 3);
    EXPECT_EQ(SQLCount(QStringLiteral("SENZACHIAVE")), 1);

    // Computed columns are shown but not written.
    auto q = CreateQuery(QStringLiteral("SELECT ID, NOME, ID * 2 AS DOPPIO FROM VALORI"), true, true);
    q->edit();
    EXPECT_THROW(q->setValue(QStringLiteral("DOPPIO"), Variant(5)), EDatabaseError);
}

} // namespace
} // namespace variz::test
