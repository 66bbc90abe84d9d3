// varizctl backup and restore on the embedded engine: a company database with receipts comes
// back whole in a new file; an existing file is replaced only with --replace and only when no
// other program has it open.
#include "common/db/dbaccess.h"
#include "common/db/dbhelpers.h"
#include "ctlfixture.h"
#include "hotel/settings/company/companypeer.h"
#include "server/receiptdata.h"

namespace variz::test {
namespace {

class BackupTest : public CtlFixture
{
};

TEST_F(BackupTest, RestoredCompanyDatabaseHasTheSameSchemaAndDocuments)
{
    const QString db = copyOf(DatabaseKind::Azienda);
    const int id = AddReceiptSeries(*open(db));
    {
        CompanyPeer writer(QStringLiteral("document_peer"), db,
                           {QString::number(id), QStringLiteral("4"), QStringLiteral("30000"), QStringLiteral("PC-UNO")});
        ASSERT_EQ(writer.readLine(), QStringLiteral("ready"));
        writer.go();
        const QStringList numbers = writer.finish();
        ASSERT_EQ(numbers, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    }
    const QString backupFile = path(QStringLiteral("azienda.fbk"));
    const QString copy = path(QStringLiteral("ripristino.fdb"));

    const CtlRun backup = ctl({QStringLiteral("backup"), backupFile, QStringLiteral("--db"), db});
    ASSERT_EQ(backup.code, 0) << backup;
    EXPECT_TRUE(backup.err.contains(QStringLiteral("Backup: tabella "))) << backup;
    const CtlRun restore = ctl({QStringLiteral("restore"), backupFile, QStringLiteral("--db"), copy});
    ASSERT_EQ(restore.code, 0) << restore;
    EXPECT_TRUE(restore.err.contains(QStringLiteral("Ripristino: tabella "))) << restore;

    const CtlRun dump = ctl({QStringLiteral("schema-dump"), db});
    ASSERT_EQ(dump.code, 0) << dump;
    EXPECT_EQ(ctl({QStringLiteral("schema-dump"), copy}).out, dump.out);
    const QStringList rows = DocumentRows(*open(db));
    EXPECT_EQ(rows.filter(QStringLiteral("MOVFISC:")).size(), 4);
    EXPECT_EQ(DocumentRows(*open(copy)), rows);

    // Over an existing file: only with --replace, and not while it is open.
    const QStringList again{QStringLiteral("restore"), backupFile, QStringLiteral("--db"), copy};
    const CtlRun existing = ctl(again);
    EXPECT_EQ(existing.code, 1) << existing;
    EXPECT_TRUE(existing.err.contains(QStringLiteral("esiste già: per sostituirlo usare --replace"))) << existing;
    {
        auto user = std::make_unique<Connection>(copy, TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
        user->connect();
        const CtlRun inUse = ctl(again + QStringList{QStringLiteral("--replace")});
        EXPECT_EQ(inUse.code, 1) << inUse;
        EXPECT_TRUE(inUse.err.contains(QStringLiteral("non rendono possibile ripristinare il database"))) << inUse;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral(".ripristino.fdb.ripristino")))) << "nothing left behind";
    }
    ExecSQLConn(*open(copy), QStringLiteral("DELETE FROM LINEEFATTURE"), -1);
    const CtlRun replaced = ctl(again + QStringList{QStringLiteral("--replace")});
    ASSERT_EQ(replaced.code, 0) << replaced;
    EXPECT_EQ(DocumentRows(*open(copy)), rows) << "the backup's rows are back";

    // A damaged backup: an error, and neither a half database nor a replaced one.
    QFile whole(backupFile);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QString damaged = path(QStringLiteral("danneggiato.fbk"));
    QFile cut(damaged);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(whole.size() / 2));
    cut.close();
    const CtlRun badNew = ctl({QStringLiteral("restore"), damaged, QStringLiteral("--db"), path(QStringLiteral("nuovo.fdb"))});
    EXPECT_EQ(badNew.code, 1) << badNew;
    EXPECT_TRUE(badNew.err.contains(QStringLiteral("è incompleto o danneggiato"))) << badNew;
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nuovo.fdb"))));
    const CtlRun badReplace = ctl({QStringLiteral("restore"), damaged, QStringLiteral("--db"), copy, QStringLiteral("--replace")});
    EXPECT_EQ(badReplace.code, 1) << badReplace;
    EXPECT_EQ(DocumentRows(*open(copy)), rows);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral(".ripristino.fdb.ripristino"))));

    const CtlRun usage = ctl({QStringLiteral("restore")});
    EXPECT_EQ(usage.code, 2);
}

} // namespace
} // namespace variz::test
