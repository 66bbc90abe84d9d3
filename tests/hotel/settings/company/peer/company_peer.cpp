// A second program session for the multi-process tests of the company object. It connects,
// prints "ready", waits for a line on standard input and then does its work:
//   company_peer <db> series <id> <count> <timeoutMs> <host>   takes numbers, one per line,
//                                                            by lock, read, advance, unlock
//   company_peer <db> prendi <id> <count> <timeoutMs> <host>   the same by PrendiNumero
//   company_peer <db> lock <tipo> <rif1> <rif2> <host>        takes a record lock and waits
//   company_peer <db> queue <count> <prefix>                  queues accounting records
// On a server (<db> as "host/port:alias") it logs in as $VARIZ_DB_USER with the password
// in $VARIZ_DB_PASSWORD (never on the command line); embedded, as SYSDBA.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/lockmanager.h"
#include "hotel/settings/params/parametriazienda.h"
#include <cstdio>
#include <iostream>
#include <string>

using namespace variz;

namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

void waitGo()
{
    say(QStringLiteral("ready"));
    std::string line;
    std::getline(std::cin, line);
}

int series(Connection& conn, const QStringList& a, bool prendi)
{
    const int id = a.value(0).toInt();
    const int count = a.value(1).toInt();
    TParamList settings;
    settings.SetValue(QStringLiteral("HR_TimeoutProgrLock"), a.value(2));
    TParametriAzienda store(QStringLiteral("AZIENDA"), settings, TParamList(), QStringLiteral("POSTAZIONE1"));
    TAziendaContext c;
    c.company = &conn;
    c.parametri = &store;
    c.host = a.value(3);
    c.registerClient = false;
    TAzienda azienda(c);
    waitGo();
    for (int i = 0; i < count; ++i) {
        if (prendi) {
            say(QString::number(azienda.PrendiNumero(conn, id, Date())));
            continue;
        }
        azienda.LockSezionale(id);
        const int n = azienda.GetProxNumero(id, 0, false);
        azienda.SetProxNumero(id, Date(), -1);
        azienda.UnLockSezionale(id);
        say(QString::number(n));
    }
    return 0;
}

int lock(Connection& conn, const QStringList& a)
{
    TdmLockManager::Options o;
    o.host = a.value(3);
    TdmLockManager manager(conn, nullptr, o);
    waitGo();
    say(manager.SetLock(a.value(0).toInt(), a.value(1).toInt(), a.value(2).toInt()) ? QStringLiteral("locked")
                                                                                  : QStringLiteral("refused"));
    std::string line;
    std::getline(std::cin, line); // held until told to go, or killed
    return 0;
}

int queue(Connection& conn, const QStringList& a)
{
    const int count = a.value(0).toInt();
    waitGo();
    for (int i = 0; i < count; ++i)
        ExecSQLConn(conn, QStringLiteral("INSERT INTO EXPCONT(ESPORTATO, RECORD) VALUES (' ', :R)"),
                    {{QStringLiteral("R"), a.value(1) + QString::number(i)}}, -1);
    say(QStringLiteral("done"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() < 2)
        return 2;
    try {
        Connection conn(args[0], qEnvironmentVariable("VARIZ_DB_USER"), qEnvironmentVariable("VARIZ_DB_PASSWORD"));
        conn.connect();
        const QString mode = args[1];
        const QStringList rest = args.mid(2);
        if (mode == u"series" || mode == u"prendi")
            return series(conn, rest, mode == u"prendi");
        if (mode == u"lock")
            return lock(conn, rest);
        if (mode == u"queue")
            return queue(conn, rest);
        return 2;
    } catch (const Exception& e) {
        say(QStringLiteral("ERR ") + e.message());
        return 1;
    }
}
