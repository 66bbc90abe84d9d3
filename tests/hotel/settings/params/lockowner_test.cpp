#include "common/db/connection.h"
#include "common/db/dbaccess.h"
#include "hotel/settings/params/lockowner.h"
#include "settingsfixture.h"

using namespace variz;

namespace {

TEST(LockOwner, TextAndParseRoundTrip)
{
    EXPECT_EQ(LockOwnerText(QStringLiteral("PC-CASSA"), 42), QStringLiteral("PC-CASSA|42"));

    struct Case
    {
        const char* owner;
        bool parsed;
        const char* host;
        int64_t session;
    };
    const Case cases[] = {
        {"PC-CASSA|42", true, "PC-CASSA", 42},
        {"PC|CASSA|7", true, "PC|CASSA", 7},   // the session follows the last bar
        {"PC-CASSA| 9 ", true, "PC-CASSA", 9},
        {"PC-CASSA", false, "PC-CASSA", 0},    // a program that recorded no session
        {" PC-CASSA ", false, "PC-CASSA", 0},
        {"PC-CASSA|x", false, "PC-CASSA", 0},
        {"PC-CASSA|", false, "PC-CASSA", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        QString host;
        int64_t session = -1;
        EXPECT_EQ(ParseLockOwner(QString::fromUtf8(c.owner), host, session), c.parsed);
        EXPECT_EQ(host, QString::fromUtf8(c.host));
        EXPECT_EQ(session, c.session);
    }
}

using LockOwnerSessions = test::SettingsFixture;

TEST_F(LockOwnerSessions, EndedOwnersAreThoseWithoutAttachment)
{
    auto other = connectAsProgram();
    auto gone = connectAsProgram();
    const int64_t goneId = gone->attachmentId();
    gone->disconnect();

    EXPECT_TRUE(IsSessionAlive(conn(), conn().attachmentId()));
    EXPECT_TRUE(IsSessionAlive(conn(), other->attachmentId()));
    EXPECT_FALSE(IsSessionAlive(conn(), goneId));

    const QString mine = LockOwnerText(QStringLiteral("A"), conn().attachmentId());
    const QString theirs = LockOwnerText(QStringLiteral("B"), other->attachmentId());
    const QString ended = LockOwnerText(QStringLiteral("A"), goneId);
    const QStringList owners{mine, theirs, ended, QStringLiteral("A"), QStringLiteral("A|x")};
    EXPECT_EQ(EndedLockOwners(conn(), owners, false), QStringList{ended});
    EXPECT_EQ(EndedLockOwners(conn(), owners, true),
              (QStringList{ended, QStringLiteral("A"), QStringLiteral("A|x")}));
    EXPECT_TRUE(EndedLockOwners(conn(), {}, true).isEmpty());
}

TEST_F(LockOwnerSessions, AnotherUsersLiveSessionIsNotTakenForEnded)
{
    // The checker is a program user, not the owner: it sees the other user's attachment
    // through the monitoring role that the schema grants.
    auto checker = connectAsProgram();
    auto utility = connectAs(TDBAccess::DBUsername(dbuConfig));
    const QString held = LockOwnerText(QStringLiteral("B"), utility->attachmentId());
    EXPECT_TRUE(IsSessionAlive(*checker, utility->attachmentId()));
    EXPECT_TRUE(EndedLockOwners(*checker, {held}, true).isEmpty());

    // Without the role the list cannot be complete: nothing is declared ended on a guess.
    connectAs(TDBAccess::DBUsername(dbuRestore))
        ->executeImmediate(QStringLiteral("REVOKE RDB$ADMIN FROM VARIZ_MAINAPP"));
    auto blind = connectAsProgram();
    EXPECT_TRUE(IsSessionAlive(*blind, utility->attachmentId()));
    EXPECT_TRUE(IsSessionAlive(*blind, 987654321));
    EXPECT_TRUE(EndedLockOwners(*blind, {held, LockOwnerText(QStringLiteral("C"), 987654321)}, true).isEmpty());
}

} // namespace
