#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "dbfixture.h"
#include <QProcess>

using namespace variz;

namespace {

// The db_peer executable driven through its standard input.
class Peer
{
public:
    explicit Peer(const QString& db)
    {
        m_proc.setProgram(QStringLiteral(VARIZ_BIN_DIR "/db_peer"));
        m_proc.setArguments({db});
        m_proc.start();
    }
    ~Peer()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.write("quit\n");
            if (!m_proc.waitForFinished(10000))
                m_proc.kill();
        }
    }
    QString readLine()
    {
        while (!m_proc.canReadLine())
            if (!m_proc.waitForReadyRead(20000))
                return QStringLiteral("timeout: ") + QString::fromUtf8(m_proc.readAllStandardError());
        return QString::fromUtf8(m_proc.readLine()).trimmed();
    }
    QString ask(const QString& command)
    {
        m_proc.write((command + u'\n').toUtf8());
        return readLine();
    }
    bool finish()
    {
        m_proc.write("quit\n");
        return m_proc.waitForFinished(10000) && m_proc.exitCode() == 0;
    }

private:
    QProcess m_proc;
};

QString list(Connection& c)
{
    Cursor cur(c, QStringLiteral("SELECT ID, TXT FROM PEER_ROWS ORDER BY ID"));
    QStringList rows;
    for (cur.open(); !cur.eof(); cur.next())
        rows << cur.field(0).toString() + u'=' + cur.field(1).toString();
    return rows.join(u';');
}

} // namespace

class TwoProcessTest : public test::DbFixture {};

TEST_F(TwoProcessTest, BothProcessesWriteTheSameEmbeddedFile)
{
    conn().executeImmediate(QStringLiteral("CREATE TABLE PEER_ROWS (ID INTEGER NOT NULL PRIMARY KEY, TXT VARCHAR(40))"));
    conn().executeImmediate(QStringLiteral("INSERT INTO PEER_ROWS VALUES (1, 'primo')"));

    // This process keeps the file open all along.
    Peer peer(dbPath());
    ASSERT_EQ(peer.readLine(), QStringLiteral("ready"));
    EXPECT_EQ(peer.ask(QStringLiteral("list")), QStringLiteral("1=primo"));
    EXPECT_EQ(peer.ask(QStringLiteral("insert 2 secondo €")), QStringLiteral("ok"));
    EXPECT_EQ(list(conn()), QStringLiteral("1=primo;2=secondo €"));

    conn().executeImmediate(QStringLiteral("INSERT INTO PEER_ROWS VALUES (3, 'terzo')"));
    EXPECT_EQ(peer.ask(QStringLiteral("list")), QStringLiteral("1=primo;2=secondo €;3=terzo"));

    // A conflicting write from the peer fails there and leaves our data alone.
    EXPECT_TRUE(peer.ask(QStringLiteral("insert 3 doppio")).startsWith(QStringLiteral("error: ")));

    // A second peer at the same time.
    Peer second(dbPath());
    ASSERT_EQ(second.readLine(), QStringLiteral("ready"));
    EXPECT_EQ(second.ask(QStringLiteral("insert 4 quarto")), QStringLiteral("ok"));
    EXPECT_EQ(peer.ask(QStringLiteral("list")), QStringLiteral("1=primo;2=secondo €;3=terzo;4=quarto"));
    EXPECT_TRUE(second.finish());
    EXPECT_TRUE(peer.finish());
    EXPECT_EQ(list(conn()), QStringLiteral("1=primo;2=secondo €;3=terzo;4=quarto"));
}
