// A second program writing documents, for the multi-process tests of the document write.
// It connects, prints "ready", waits for a line on standard input and then writes receipts
// numbered in one series, printing each number (or "ERR <message>" and exit code 1):
//   document_peer <db> <series id> <count> <timeoutMs> <host>
// On a server (<db> as "host/port:alias") it logs in as $VARIZ_DB_USER with the password
// in $VARIZ_DB_PASSWORD (never on the command line); embedded, as SYSDBA.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/params/parametriazienda.h"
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
    if (args.size() < 5)
        return 2;
    try {
        Connection conn(args[0], qEnvironmentVariable("VARIZ_DB_USER"), qEnvironmentVariable("VARIZ_DB_PASSWORD"));
        conn.connect();
        TParamList settings;
        settings.SetValue(QStringLiteral("HR_TimeoutProgrLock"), args[3]);
        TParametriAzienda store(QStringLiteral("AZIENDA"), settings, TParamList(), QStringLiteral("POSTAZIONE1"));
        TAziendaContext c;
        c.company = &conn;
        c.parametri = &store;
        c.host = args[4];
        c.registerClient = false;
        TAzienda azienda(c);
        TImpostazioniDocumenti imp;
        TScelteDocumento scelte;
        scelte.tipoDocIndex = 1;
        scelte.sezionale = args[1].toInt();
        scelte.importoRiscosso = Currency::fromDouble(12.2);
        say(QStringLiteral("ready"));
        std::string line;
        std::getline(std::cin, line);
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            TFattura1 d;
            TTransazioneDocumento tx(azienda, conn, imp);
            d.ParametriComuni(tx, scelte);
            d.AggiungiLinea(QStringLiteral("Coperto"), Currency::fromDouble(12.2), Currency::fromDouble(22),
                            Currency::fromDouble(22), false, 1, {}, {});
            TScritturaDocumento().Scrivi(tx, d);
            tx.Commit();
            say(QString::number(d.num));
        }
        return 0;
    } catch (const Exception& e) {
        say(QStringLiteral("ERR ") + e.message());
        return 1;
    }
}
