// Queuing a kitchen ticket of 20 lines on an ESC/POS printer that answers each status request
// after 2 s, against the time that printer takes for the job. The ticket is laid out and
// queued on the caller's thread; the printer is talked to by the spooler's own thread, so the
// caller's time is a small fraction of the printer's.
#include "fakeescposprinter.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <thread>

using namespace variz;
using namespace variz::comande;

namespace {

constexpr int kPrinterDelayMs = 2000;

TOrder tableOrder()
{
    TOrder o(1, 7, 5, QStringLiteral("T5"), QStringLiteral("Mario"), TDateTimeValue(EncodeDate(2026, 3, 14)),
             TDateTimeValue(), TDateTimeValue(), 0, 0, 1, 4, QString(), 1, QString(), 0, QString());
    for (int i = 0; i < 20; ++i)
        o.OrderLines.push_back(TOrderLine(i + 1, 1, 100 + i, TDecimalValue(10000), QStringLiteral("Piatto %1\\r\\nvariazione").arg(i),
                                          0, 1 + i / 10, 1, false, 0, 0, 0, QString(), 0));
    return o;
}

void BM_KitchenTicketQueuedNotPrinted(benchmark::State& state)
{
    test::FakeEscPosPrinter printer;
    printer.setReplyDelayMs(kPrinterDelayMs);
    TGestoreComandeESCPOS gestore(100, TImpostazioniComandeESCPOS{});
    TDestinazioneComande cucina;
    cucina.Id = 1;
    cucina.Descrizione = QStringLiteral("Cucina");
    const TESCPOSPrinterInfo info{QStringLiteral("Cucina"), QStringLiteral("127.0.0.1"), printer.port()};
    int key = 0;
    double pathMs = 0, printedMs = 0;
    for (auto _ : state) {
        TOrder order = tableOrder();
        QElapsedTimer t;
        t.start();
        gestore.StampaComande(++key, cucina, info, order);
        const double queued = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(queued / 1000);
        pathMs += queued;
        state.PauseTiming();
        while (gestore.CodeDiStampaPresenti())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        printedMs += t.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    state.counters["path_ms"] = pathMs / double(state.iterations());
    state.counters["printer_ms"] = printedMs / double(state.iterations());
    state.counters["ratio"] = pathMs / printedMs;
}

BENCHMARK(BM_KitchenTicketQueuedNotPrinted)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
