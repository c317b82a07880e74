/*
 * Holds the run's settings, the budget table and the failure count that the benchmarks share.
 * setSmokeRun has to come before addBenchmark, which fixes the iteration count at registration.
 */
#include "BenchBudgets.h"

#include <atomic>
#include <map>

namespace orvane::bench
{
namespace
{
bool smokeRun = false;
double idleRunSeconds = 10.0;
std::atomic<int> failures { 0 };

std::map<std::string, double>& budgets()
{
    // Built on first use, so it exists however early a benchmark is registered.
    static std::map<std::string, double> table;
    return table;
}
} // namespace

void setSmokeRun (bool smoke) noexcept { smokeRun = smoke; }
bool isSmokeRun() noexcept { return smokeRun; }

benchmark::IterationCount iterations (benchmark::IterationCount measured) noexcept
{
    return smokeRun ? 2 : measured;
}

void setIdleSeconds (double seconds) noexcept
{
    // Zero or negative seconds leave the earlier value in place.
    if (seconds > 0.0)
        idleRunSeconds = seconds;
}

double idleSeconds() noexcept { return smokeRun ? 0.2 : idleRunSeconds; }

benchmark::internal::Benchmark* addBenchmark (const std::string& name, double budgetSeconds,
                                              std::function<void (benchmark::State&)> body)
{
    budgets()[name] = budgetSeconds;
    auto* registered = benchmark::RegisterBenchmark (name.c_str(), [body] (benchmark::State& state) { body (state); });

    // The argument 1 is not used here: in a smoke run iterations returns 2.
    if (smokeRun)
        registered->Iterations (iterations (1));

    return registered;
}

double budgetSecondsFor (const std::string& functionName)
{
    // Looks up with find because operator[] would insert an entry for an unknown name.
    const auto found = budgets().find (functionName);
    return found != budgets().end() ? found->second : 0.0;
}

void fail (benchmark::State& state, const std::string& why)
{
    ++failures;
    state.SkipWithError (why.c_str());
}

int failureCount() noexcept { return failures.load(); }
} // namespace orvane::bench
