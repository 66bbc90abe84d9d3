#pragma once
// FixtureHarness: a test fixture set up outside a GoogleTest run, so that a benchmark starts
// from the same databases (copies of the templates the schema updater built) and the same
// rows as the tests. A failed check of the fixture's set-up stops the benchmark with the
// failure's text.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

namespace variz::bench {

template <class Fixture>
class FixtureHarness : public Fixture
{
public:
    // False (and the benchmark skipped with an error) when the fixture could not be set up.
    bool open(benchmark::State& state)
    {
        try {
            this->SetUp();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return false;
        }
        if (::testing::Test::HasFailure()) {
            state.SkipWithError("the fixture's set-up failed (see the output above)");
            return false;
        }
        m_open = true;
        return true;
    }

    ~FixtureHarness() override
    {
        if (m_open)
            this->TearDown();
    }

private:
    void TestBody() override {}
    bool m_open = false;
};

} // namespace variz::bench
