// settings_lock_peer: one program session for the named-lock tests. It attaches to the
// configuration database given as first argument as the user of the second, for the company
// and workstation of the third and fourth, prints "ready", then answers commands read line
// by line from standard input:
//   lock <n>      one try at lock n (TProgrParams): "1" when taken, "0" when not
//   unlock <n>    frees lock n where this session holds it: "ok"
//   holder <n>    the owner text of lock n ("-" when free)
//   release       frees the locks of dead sessions of this workstation: the rows freed
//   owner         this session's owner text
//   quit
// Errors are answered as "error: <message>".
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/settings/params/namedlocks.h"
#include <QCoreApplication>
#include <QTextStream>

using namespace variz;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    if (argc < 5) {
        out << "error: usage: settings_lock_peer <db> <user> <company> <host>\n";
        return 2;
    }
    Connection conn(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    try {
        conn.connect();
    } catch (const Exception& e) {
        out << "error: " << e.message() << "\n";
        return 1;
    }
    TNamedLocks locks(conn, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    out << "ready\n";
    out.flush();
    QString line;
    while (in.readLineInto(&line)) {
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString cmd = parts[0];
        const auto param = [&] { return TProgrParams(parts.value(1).toInt()); };
        try {
            if (cmd == u"quit")
                break;
            if (cmd == u"lock")
                out << (locks.LockParameter(param()) ? "1" : "0") << "\n";
            else if (cmd == u"unlock") {
                locks.UnLockParameter(param());
                out << "ok\n";
            } else if (cmd == u"holder") {
                const QString h = locks.Holder(param());
                out << (h.isEmpty() ? QStringLiteral("-") : h) << "\n";
            } else if (cmd == u"release")
                out << locks.ReleaseDeadSessionLocks() << "\n";
            else if (cmd == u"owner")
                out << locks.Owner() << "\n";
            else
                out << "error: unknown command\n";
        } catch (const Exception& e) {
            out << "error: " << e.message() << "\n";
        }
        out.flush();
    }
    conn.disconnect();
    return 0;
}
