#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace orvane::bench
{
/** The smoke run: every benchmark twice, with the smallest workloads that still take each
    benchmark's whole path. Twice, because a benchmark whose first iteration leaves state
    behind can fail only from its second on. */
void setSmokeRun (bool smoke) noexcept;
bool isSmokeRun() noexcept;

/** The iterations of a benchmark that runs a fixed number of them: the given number, or the
    smoke run's two. */
benchmark::IterationCount iterations (benchmark::IterationCount measured) noexcept;

/** How long the idle-timer figure watches the editor (10 s unless asked otherwise). */
void setIdleSeconds (double seconds) noexcept;
double idleSeconds() noexcept;

/** Registers a benchmark with its budget in seconds per reported time. */
benchmark::internal::Benchmark* addBenchmark (const std::string& name, double budgetSeconds,
                                              std::function<void (benchmark::State&)> body);
/** The budget of a registered benchmark's function name; 0 when it has none. */
double budgetSecondsFor (const std::string& functionName);

/** Ends a benchmark as failed: the program then exits non-zero. */
void fail (benchmark::State& state, const std::string& why);
int failureCount() noexcept;

/** Registers every benchmark; called once JUCE's message thread stands. */
void registerAll();
/** Ends the shared editor, plug-in and folders while JUCE still stands. */
void cleanUp();
} // namespace orvane::bench
