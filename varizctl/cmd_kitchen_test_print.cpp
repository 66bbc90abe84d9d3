// kitchen-test-print DEST: a sample kitchen ticket on the ESC/POS printer DEST (its
// description in the configured printer list, STAMPANTI_ESCPOS), sent at once by a spooler
// of this process alone; exits 1 when the printer cannot be reached or reports an error.
#include "common/core/clock.h"
#include "common/db/connection.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"

namespace {

using namespace variz;
using namespace variz::comande;

TOrder sampleOrder()
{
    TOrder o(0, 1, 0, QStringLiteral("PROVA"), QStringLiteral("varizctl"), TDateTimeValue(Now()), TDateTimeValue(),
             TDateTimeValue(), 0, 0, 1, 0, QString(), 0, QString(), 0, QString());
    o.OrderLines.push_back(TOrderLine(1, 0, 0, TDecimalValue(10000), QStringLiteral("Stampa di prova\\r\\nvariazione"), 0,
                                      1, 0, false, 0, 0, 0, QString(), 0));
    o.OrderLines.push_back(TOrderLine(2, 0, 0, TDecimalValue(20000), QStringLiteral("Caff\u00E8"), 0, 1, 0, false, 0,
                                      0, 0, QString(), 0));
    return o;
}

int run(varizctl::Context& ctx)
{
    QStringList args = ctx.args;
    varizctl::DatabaseOption database(ctx);
    if (!database.take(args, ctx.err))
        return varizctl::Usage;
    if (args.size() != 1 || varizctl::hasOption(args)) {
        ctx.err << "uso: varizctl kitchen-test-print STAMPANTE [--db DATABASE]\n";
        return varizctl::Usage;
    }
    try {
        const auto conn = database.connect();
        const TESCPOSPrinterInfo printer = TESCPOSPrintersList::Load(*conn).FindByDesc(args.front());
        if (printer.Description.isEmpty()) {
            ctx.err << "Stampante ESC/POS non trovata o non abilitata: " << args.front() << "\n";
            return varizctl::Failed;
        }
        TImpostazioniComandeESCPOS settings = TImpostazioniComandeESCPOS::FromSettings();
        TGestoreComandeESCPOS gestore(3000, settings);
        gestore.SospendiThreadDiStampa(); // printed here, on this thread, and nowhere else
        TDestinazioneComande destinazione;
        destinazione.Descrizione = printer.Description;
        const int key = 1; // the spooler is this command's own: no other job can hold the key
        TOrder order = sampleOrder();
        order.OrderLines[0].DestinationId = order.OrderLines[1].DestinationId = destinazione.Id;
        gestore.StampaComande(key, destinazione, printer, order);
        gestore.PrintQueue(key);
        gestore.EliminaCodaDiStampa(key);
        ctx.out << "stampa di prova inviata a " << printer.Description << " (" << printer.IpAddress << ":"
                << QString::number(printer.Port) << ")\n";
        return varizctl::Ok;
    } catch (const ESCPOSException& e) {
        ctx.err << "Stampa su ESC/POS (" << e.PrinterDescription << ", " << e.PrinterIP << ":"
                << QString::number(e.PrinterPort) << "): " << e.message() << ".\n";
        return varizctl::Failed;
    } catch (const Exception& e) {
        ctx.err << e.message() << "\n";
        return varizctl::Failed;
    }
}

const varizctl::Registrar
    reg({QStringLiteral("kitchen-test-print"),
         QStringLiteral("kitchen-test-print STAMPANTE  comanda di prova su una stampante ESC/POS"),
         run, variz::DatabaseKind::Cfg});

} // namespace
