#include "common/db/attachedusers.h"
#include "common/db/connection.h"
#include "test_dbhelpers_fixture.h"

namespace variz::test {
namespace {

using AttachedUsersTest = DbHelpersFixture;

TEST_F(AttachedUsersTest, OneEntryPerAttachment)
{
    auto first = AttachedUsers(conn());
    ASSERT_EQ(first.size(), 1u) << "the engine's own attachments are left out";
    EXPECT_EQ(first[0].userName, QStringLiteral("SYSDBA"));
    EXPECT_EQ(first[0].attachmentId, conn().attachmentId());
    EXPECT_TRUE(first[0].isCurrent);

    auto other = newConnection();
    auto both = AttachedUsers(conn());
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(AttachedUserNames(conn()), (QStringList{QStringLiteral("SYSDBA"), QStringLiteral("SYSDBA")}));
    int current = 0;
    for (const AttachedUser& u : both) {
        current += u.isCurrent;
        if (!u.isCurrent) {
            EXPECT_EQ(u.attachmentId, other->attachmentId());
        }
    }
    EXPECT_EQ(current, 1);

    other->disconnect();
    EXPECT_EQ(AttachedUserNames(conn()).size(), 1);
}

} // namespace
} // namespace variz::test
