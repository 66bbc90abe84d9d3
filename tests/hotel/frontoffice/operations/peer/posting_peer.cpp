// posting_peer: one program session running the nightly posting, for the tests of the
// posting lock across processes. Arguments: company database, configuration database, user,
// company, workstation, working date (yyyy-mm-dd). Prints "ready", then reads commands:
//   run        runs the posting; after each reservation's charges are written it prints
//              "holding <code>" and waits for a line: "go" goes on, "fail" fails the run.
//              Ends with "done <charges>" or "error: <message>".
//   quit
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/posting.h"
#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

using namespace variz;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    if (argc < 7) {
        out << "error: usage: posting_peer <company db> <config db> <user> <company> <host> <date>\n";
        return 2;
    }
    const QString user = QString::fromLocal8Bit(argv[3]);
    Connection company(QString::fromLocal8Bit(argv[1]), user);
    Connection config(QString::fromLocal8Bit(argv[2]), user);
    try {
        company.connect();
        config.connect();
    } catch (const Exception& e) {
        out << "error: " << e.message() << "\n";
        return 1;
    }
    TPostingImpostazioni imp;
    imp.azienda = QString::fromLocal8Bit(argv[4]);
    imp.postazione = QString::fromLocal8Bit(argv[5]);
    imp.utente = QStringLiteral("PEER");
    const TDateTime oggi = ToDateTime(QDate::fromString(QString::fromLocal8Bit(argv[6]), Qt::ISODate));
    out << "ready\n";
    out.flush();
    QString line;
    while (in.readLineInto(&line)) {
        if (line == u"quit")
            break;
        if (line != u"run") {
            out << "error: unknown command\n";
            out.flush();
            continue;
        }
        try {
            TdmHotel dm(&company, &config);
            TAddebitaPensione posting(dm, imp);
            TAddebitaPensione::Opzioni opz;
            opz.oggi = oggi;
            opz.dopoPrenotazione = [&](int codPre) {
                out << "holding " << codPre << "\n";
                out.flush();
                QString answer;
                in.readLineInto(&answer);
                if (answer == u"fail")
                    throw Exception(QStringLiteral("guasto simulato"));
            };
            const auto esito = posting.addebita_pensione(opz);
            out << "done " << esito.addebiti << "\n";
        } catch (const Exception& e) {
            out << "error: " << e.message() << "\n";
        }
        out.flush();
    }
    return 0;
}
