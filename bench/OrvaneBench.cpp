// What an A6 owner waits for, measured through the product's own code: each figure is printed
// next to its budget, a physical or human limit (wire time, frame time, a share of one core),
// as a ratio, so a figure reads the same on any machine. Figures on a shared machine are noisy.
//
//   OrvaneBench                     every benchmark, as Google Benchmark runs them
//   OrvaneBench --orvane-idle-seconds=N   the idle-timer figure over N seconds (default 10)
//   OrvaneBench --orvane-smoke      every benchmark twice with the smallest counts (the CI check)
#include <benchmark/benchmark.h>

#include "BenchBudgets.h"

#include <juce_events/juce_events.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <string>

namespace
{
/** Adds to each figure its budget and the ratio of the two; the rest is Google Benchmark's. */
class BudgetReporter final : public benchmark::ConsoleReporter
{
public:
    BudgetReporter()
        : benchmark::ConsoleReporter (isatty (fileno (stdout)) != 0 ? OO_ColorTabular : OO_Tabular)
    {
    }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        auto withBudgets = runs;

        for (auto& run : withBudgets)
        {
            const auto budget = orvane::bench::budgetSecondsFor (run.run_name.function_name);

            if (budget <= 0.0 || run.error_occurred)
                continue;

            const auto seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier (run.time_unit);
            run.counters["budget_ms"] = benchmark::Counter (budget * 1000.0);
            run.counters["of_budget"] = benchmark::Counter (seconds / budget);
        }

        benchmark::ConsoleReporter::ReportRuns (withBudgets);
    }
};
} // namespace

int main (int argc, char** argv)
{
    std::vector<char*> arguments;

    for (int i = 0; i < argc; ++i)
    {
        if (std::strcmp (argv[i], "--orvane-smoke") == 0)
            orvane::bench::setSmokeRun (true);
        else if (std::strncmp (argv[i], "--orvane-idle-seconds=", 22) == 0)
            orvane::bench::setIdleSeconds (std::atof (argv[i] + 22));
        else
            arguments.push_back (argv[i]);
    }

    // The editor's components and timers live on this thread, JUCE's message thread.
    const juce::ScopedJuceInitialiser_GUI juce;
    orvane::bench::registerAll();

    auto count = static_cast<int> (arguments.size());
    benchmark::Initialize (&count, arguments.data());

    if (benchmark::ReportUnrecognizedArguments (count, arguments.data()))
        return 2;

    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    orvane::bench::cleanUp();
    return orvane::bench::failureCount() == 0 ? 0 : 1;
}
