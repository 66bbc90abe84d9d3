// db_peer: a second process for the shared-access tests. It opens the embedded database
// given as first argument and answers commands read line by line from standard input:
//   insert <id> <text>   inserts into PEER_ROWS and commits, answers "ok"
//   fill <id> <count>    inserts count rows from id on, each committed alone, answers "ok"
//   list                 answers the committed rows as "id=text" separated by ";"
//   quit
// Errors are answered as "error: <message>".
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "error: database missing\n";
        return 2;
    }
    variz::Connection conn(QString::fromLocal8Bit(argv[1]));
    try {
        conn.connect();
    } catch (const variz::Exception& e) {
        out << "error: " << e.message() << "\n";
        return 1;
    }
    out << "ready\n";
    out.flush();
    QString line;
    while (in.readLineInto(&line)) {
        try {
            if (line == u"quit")
                break;
            if (line.startsWith(u"insert ")) {
                const QStringList parts = line.split(u' ');
                variz::Statement s(conn, QStringLiteral("INSERT INTO PEER_ROWS (ID, TXT) VALUES (:ID, :TXT)"));
                s.setParam(QStringLiteral("ID"), parts.value(1).toInt());
                s.setParam(QStringLiteral("TXT"), parts.mid(2).join(u' '));
                s.execute();
                out << "ok\n";
            } else if (line.startsWith(u"fill ")) {
                const QStringList parts = line.split(u' ');
                const int first = parts.value(1).toInt();
                const int count = parts.value(2).toInt();
                for (int id = first; id < first + count; ++id) {
                    variz::Statement s(conn, QStringLiteral("INSERT INTO PEER_ROWS (ID, TXT) VALUES (:ID, :TXT)"));
                    s.setParam(QStringLiteral("ID"), id);
                    s.setParam(QStringLiteral("TXT"), QStringLiteral("riga %1").arg(id));
                    s.execute();
                }
                out << "ok\n";
            } else if (line == u"list") {
                variz::Cursor c(conn, QStringLiteral("SELECT ID, TXT FROM PEER_ROWS ORDER BY ID"));
                QStringList rows;
                for (c.open(); !c.eof(); c.next())
                    rows << c.field(0).toString() + u'=' + c.field(1).toString();
                out << rows.join(u';') << "\n";
            } else {
                out << "error: unknown command\n";
            }
        } catch (const variz::Exception& e) {
            out << "error: " << QString(e.message()).replace(u'\n', u' ') << "\n";
        }
        out.flush();
    }
    conn.disconnect();
    return 0;
}
