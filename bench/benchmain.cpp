// The main of the benchmark programs: Google Benchmark's, with the program's one
// QCoreApplication made first (as the programs and tests have it).
#include "support/coreapplication.h"
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    variz::test::ensureCoreApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
