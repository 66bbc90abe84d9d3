#include "common/core/errors.h"
#include "common/db/blob.h"
#include "common/db/cursor.h"
#include "common/db/generators.h"
#include "common/db/transaction.h"
#include "dbfixture.h"

using namespace variz;

class BlobTest : public test::DbFixture
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        conn().executeImmediate(QStringLiteral(
            "CREATE TABLE B (ID INTEGER NOT NULL PRIMARY KEY, TXT BLOB SUB_TYPE TEXT, BIN BLOB SUB_TYPE BINARY)"));
    }
    static QByteArray bigBytes(int size)
    {
        QByteArray b(size, '\0');
        for (int i = 0; i < size; ++i)
            b[i] = char((int64_t(i) * 7919) >> 3);
        return b;
    }
};

TEST_F(BlobTest, MegabyteValuesThroughParameters)
{
    QString text;
    while (text.size() < 600 * 1024)
        text += QStringLiteral("€ àèìòù riga di prova\n");
    const QByteArray bytes = bigBytes(1024 * 1024 + 17);
    Statement ins(conn(), QStringLiteral("INSERT INTO B (ID, TXT, BIN) VALUES (1, :T, :B)"));
    ins.setParam(QStringLiteral("T"), text);
    ins.setParam(QStringLiteral("B"), Variant::fromBytes(bytes));
    ins.execute();

    Cursor c(conn(), QStringLiteral("SELECT TXT, BIN FROM B WHERE ID = 1"));
    c.open();
    EXPECT_EQ(c.field(0).toString(), text);
    EXPECT_EQ(c.field(1).toBytes(), bytes);
    EXPECT_FALSE(c.blobId(1).isNull());
}

TEST_F(BlobTest, StreamingWriteAndRead)
{
    const QByteArray bytes = bigBytes(3 * 1024 * 1024 + 5);
    Transaction tr(conn());
    Blob w = Blob::create(tr);
    for (qsizetype off = 0; off < bytes.size(); off += 100000)
        w.writeChunk(bytes.mid(off, 100000));
    const BlobId id = w.close();
    Statement ins(conn(), QStringLiteral("INSERT INTO B (ID, BIN) VALUES (2, :B)"), &tr);
    ins.setParamBlob(QStringLiteral("B"), id);
    ins.execute();
    tr.commit();

    Transaction rd(conn());
    Cursor c(conn(), QStringLiteral("SELECT BIN, TXT FROM B WHERE ID = 2"), &rd);
    c.open();
    Blob r = Blob::open(rd, c.blobId(0));
    EXPECT_EQ(r.totalLength(), bytes.size());
    QByteArray back;
    int chunks = 0;
    for (QByteArray chunk = r.readChunk(); !chunk.isEmpty(); chunk = r.readChunk()) {
        EXPECT_LE(chunk.size(), 256 * 1024);
        back += chunk;
        ++chunks;
    }
    EXPECT_GT(chunks, 1);
    EXPECT_EQ(back, bytes);
    EXPECT_TRUE(c.blobId(1).isNull());
    EXPECT_TRUE(c.field(1).isNull());
}

TEST_F(BlobTest, UnfinishedBlobIsDiscarded)
{
    Transaction tr(conn());
    {
        Blob w = Blob::create(tr);
        w.writeChunk(QByteArray("partial"));
    } // cancelled
    Blob reading = Blob::open(tr, Blob::write(tr, QByteArray("xyz")));
    EXPECT_THROW(reading.writeChunk(QByteArray("no")), EDatabaseError);
    EXPECT_EQ(reading.readChunk(), QByteArray("xyz"));
    EXPECT_TRUE(reading.readChunk().isEmpty());
    Blob moved = Blob::create(tr);
    moved.writeChunk(QByteArray("abc"));
    Blob target = std::move(moved);
    const BlobId id = target.close();
    EXPECT_EQ(Blob::read(tr, id), QByteArray("abc"));
}

class GeneratorTest : public test::DbFixture {};

TEST_F(GeneratorTest, StepsSetsAndSurvivesRollback)
{
    conn().executeImmediate(QStringLiteral("CREATE SEQUENCE GEN_TEST"));
    EXPECT_TRUE(GeneratorExists(conn(), QStringLiteral("gen_test")));
    EXPECT_FALSE(GeneratorExists(conn(), QStringLiteral("GEN_MISSING")));
    EXPECT_EQ(GenId(conn(), QStringLiteral("GEN_TEST")), 1);
    EXPECT_EQ(GenId(conn(), QStringLiteral("gen_test"), 10), 11);
    EXPECT_EQ(GeneratorValue(conn(), QStringLiteral("GEN_TEST")), 11);
    SetGenerator(conn(), QStringLiteral("GEN_TEST"), 1000);
    EXPECT_EQ(GenId(conn(), QStringLiteral("GEN_TEST")), 1001);
    {
        Transaction tr(conn());
        EXPECT_EQ(GenId(conn(), QStringLiteral("GEN_TEST"), 1, &tr), 1002);
    } // rolled back, the value is still used up
    EXPECT_EQ(GeneratorValue(conn(), QStringLiteral("GEN_TEST")), 1002);
    for (const char* bad : {"GEN_TEST; DROP TABLE X", "", "1GEN", "GEN TEST", "\"GEN\""})
        EXPECT_THROW(GenId(conn(), QString::fromUtf8(bad)), EDatabaseError) << bad;
    EXPECT_THROW(GenId(conn(), QStringLiteral("GEN_MISSING")), EDatabaseError);
}
