// Closing a table of 20 pending lines for an ESC/POS kitchen printer that answers each status
// request after 2 s, against the time that printer takes for the ticket. The close marks the
// lines, numbers the ticket and queues it after the commit; the spooler's thread talks to
// the printer, so the close takes a small fraction of the printer's time.
#include "fixtureharness.h"
#include "hotel/restaurant/engine_kitchen/tableopsfixture.h"
#include <QElapsedTimer>
#include <thread>

using namespace variz;

namespace {

constexpr int kPrinterDelayMs = 2000;

class CloseBench : public test::KitchenOpsFixture
{
public:
    void prepare()
    {
        cucina.setReplyDelayMs(kPrinterDelayMs);
        spooler = std::make_unique<TGestoreComandeESCPOS>(100, TImpostazioniComandeESCPOS{});
        TESCPOSPrintersList stampanti;
        stampanti.push_back({QStringLiteral("Cucina"), QStringLiteral("127.0.0.1"), cucina.port()});
        rist->SetGestoreComandeESCPOS(spooler.get(), stampanti);
    }
    void openWithLines()
    {
        apri(*rist, 5);
        for (int i = 0; i < 20; ++i)
            riga(*rist, i % 2 ? 10 : 11, 1, 1 + i / 10, 8 + i); // distinct prices: 20 ticket lines
    }
    void close() { rist->chiudi_tavolo(false); }
    bool printing() const { return spooler->CodeDiStampaPresenti(); }
    void freeTable() { esegui(*rist, [&] { rist->LiberaTavolo(5); }); }
    void TearDown() override
    {
        rist.reset();
        spooler.reset();
        KitchenOpsFixture::TearDown();
    }

private:
    std::unique_ptr<TGestoreComandeESCPOS> spooler;
};

void BM_KitchenCloseTable20Lines(benchmark::State& state)
{
    bench::FixtureHarness<CloseBench> f;
    if (!f.open(state))
        return;
    f.prepare();
    double pathMs = 0, printedMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.openWithLines();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        f.close();
        const double closed = t.nsecsElapsed() / 1e6;
        state.SetIterationTime(closed / 1000);
        pathMs += closed;
        state.PauseTiming();
        while (f.printing())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        printedMs += t.nsecsElapsed() / 1e6;
        f.freeTable();
        state.ResumeTiming();
    }
    state.counters["path_ms"] = pathMs / double(state.iterations());
    state.counters["printer_ms"] = printedMs / double(state.iterations());
    state.counters["ratio"] = pathMs / printedMs;
}

BENCHMARK(BM_KitchenCloseTable20Lines)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
