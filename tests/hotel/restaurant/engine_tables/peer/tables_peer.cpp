// A second workstation for the multi-process tests of the table locks. It connects, prints
// "ready", waits for a line on standard input, then opens a table in one transaction:
//   tables_peer <db> open <table> <user> <workstation>
// and prints "aperto <table>" or the refusal, then holds the lock until its input ends.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/settings/params/nomepostazione.h"
#include <iostream>
#include <string>

using namespace variz;

namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (args.size() != 5 || args[1] != u"open")
        return 2;
    try {
        Connection conn(args[0]);
        conn.connect();
        SetDbAzienda(&conn);
        SetNomePostazione(args[4]);
        TdmRist dm(&conn, &conn);
        dm.ImpostaUtente(args[3]);
        say(QStringLiteral("ready"));
        std::string line;
        std::getline(std::cin, line);
        int tavolo = args[2].toInt();
        try {
            TTransazioneRist tx(dm);
            dm.apri_tavolo(tavolo, 0, 1, 0, false, true, {});
            tx.commit();
            say(QStringLiteral("aperto %1").arg(tavolo));
        } catch (const Exception& e) {
            say(e.message());
        }
        std::getline(std::cin, line); // held until told to go, or killed
        SetDbAzienda(nullptr);
        return 0;
    } catch (const Exception& e) {
        say(QStringLiteral("ERR ") + e.message());
        return 1;
    }
}
