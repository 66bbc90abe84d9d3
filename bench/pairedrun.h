#pragma once
// PairedRun: a data path and its limit (the least work that leaves the same rows) timed in
// turn inside one benchmark, so that both see the same machine at the same moment. The
// benchmark's time is the path's wall time (manual time); the counters give both sides per
// item, wall and CPU of the whole process (the embedded engine works in threads of its
// own), and their ratios:
//   path_ms, limit_ms, ratio            wall time per item, path / limit
//   path_cpu_ms, limit_cpu_ms, cpu_ratio
// (other names than "path" and "limit" where the two sides are something else).
// The order alternates from one iteration to the next, so neither side always runs on the
// caches the other warmed.
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>

namespace variz::bench {

struct Sample
{
    double wall = 0; // seconds
    double cpu = 0;  // seconds of the whole process
};

inline double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

template <class F>
Sample Measure(F&& work)
{
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = ProcessCpuSeconds();
    work();
    Sample s;
    s.cpu = ProcessCpuSeconds() - cpu0;
    s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    return s;
}

class PairedRun
{
public:
    // items: how many items one call of the path (and of the limit) handles.
    explicit PairedRun(benchmark::State& state, int items = 1, std::string pathName = "path",
                       std::string limitName = "limit")
        : m_state(state), m_items(items), m_pathName(std::move(pathName)), m_limitName(std::move(limitName))
    {
    }

    // One iteration: both sides, in alternating order.
    template <class Path, class Limit>
    void iteration(Path&& path, Limit&& limit)
    {
        Sample p, l;
        if (m_count % 2 == 0) {
            p = Measure(path);
            l = Measure(limit);
        } else {
            l = Measure(limit);
            p = Measure(path);
        }
        ++m_count;
        m_path.wall += p.wall;
        m_path.cpu += p.cpu;
        m_limit.wall += l.wall;
        m_limit.cpu += l.cpu;
        m_state.SetIterationTime(p.wall);
    }

    ~PairedRun()
    {
        if (m_count == 0)
            return;
        const double n = double(m_count) * m_items;
        m_state.counters[m_pathName + "_ms"] = m_path.wall / n * 1e3;
        m_state.counters[m_limitName + "_ms"] = m_limit.wall / n * 1e3;
        m_state.counters["ratio"] = m_limit.wall > 0 ? m_path.wall / m_limit.wall : 0;
        m_state.counters[m_pathName + "_cpu_ms"] = m_path.cpu / n * 1e3;
        m_state.counters[m_limitName + "_cpu_ms"] = m_limit.cpu / n * 1e3;
        m_state.counters["cpu_ratio"] = m_limit.cpu > 0 ? m_path.cpu / m_limit.cpu : 0;
        m_state.SetItemsProcessed(int64_t(n));
    }

private:
    benchmark::State& m_state;
    int m_items;
    std::string m_pathName, m_limitName;
    long m_count = 0;
    Sample m_path, m_limit;
};

} // namespace variz::bench
